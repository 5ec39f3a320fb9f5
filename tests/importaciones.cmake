# SPDX-License-Identifier: MIT
# importaciones(fichero resultado): the DLLs that a Windows program or DLL
# imports at load time, as objdump -p names them (${OBJDUMP}), sorted
# without regard to case, in resultado.
include(${CMAKE_CURRENT_LIST_DIR}/ejecuta.cmake)
function(importaciones fichero resultado)
  ejecuta(${OBJDUMP} -p ${fichero})
  string(REGEX MATCHALL "DLL Name: [^\n]+" nombres "${SALIDA}")
  list(TRANSFORM nombres REPLACE "DLL Name: " "")
  list(SORT nombres CASE INSENSITIVE)
  set(${resultado} "${nombres}" PARENT_SCOPE)
endfunction()
