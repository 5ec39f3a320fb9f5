# SPDX-License-Identifier: MIT
# Writes the module-definition file that ships with a DLL from the one its
# linker wrote (--output-def): a LIBRARY line naming the DLL, then the
# exported names one per line, sorted, without the ordinals that the linker
# numbered them with, so that an import library made from it imports by name.
# Arguments: -DENTRADA=<linker's .def> -DSALIDA=<.def to write> -DDLL=<DLL file name>
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/nombres_def.cmake)
veldo_nombres_def(${ENTRADA} nombres)
if(NOT nombres)
  message(FATAL_ERROR "${ENTRADA} lists no export")
endif()
list(SORT nombres)
list(JOIN nombres "\n    " cuerpo)
file(WRITE ${SALIDA} "; SPDX-License-Identifier: MIT\n; The names that ${DLL} exports.\nLIBRARY ${DLL}\nEXPORTS\n    ${cuerpo}\n")
