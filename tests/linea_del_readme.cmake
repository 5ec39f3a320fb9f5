# SPDX-License-Identifier: MIT
# The report line that the README shows as the default handler's is the
# one that the library writes: the program's standard error must be that
# line, byte for byte.
# Arguments: -DPROGRAMA=<program> -DREADME=<README.md> [-DEMULADOR=<wine>]
set(presentacion "By default a report is one line on standard error:\n\n```\n")
file(READ ${README} texto)
string(FIND "${texto}" "${presentacion}" en)
if(en EQUAL -1)
  message(FATAL_ERROR "${README} no longer introduces the report line with: ${presentacion}")
endif()
string(LENGTH "${presentacion}" largo)
math(EXPR en "${en} + ${largo}")
string(SUBSTRING "${texto}" ${en} -1 texto)
string(FIND "${texto}" "\n" fin)
string(SUBSTRING "${texto}" 0 ${fin} esperada)

execute_process(COMMAND ${EMULADOR} ${PROGRAMA} RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA} ended with ${rc}\n${salida}${errores}")
endif()
# Under Wine, the line ends in CR LF, and Wine may add lines of its own.
string(REPLACE "\r\n" "\n" errores "${errores}")
string(FIND "${errores}" "veldo: " inicio)
if(NOT inicio EQUAL -1)
  string(SUBSTRING "${errores}" ${inicio} -1 errores)
endif()
if(NOT errores STREQUAL "${esperada}\n")
  message(FATAL_ERROR "the README shows\n${esperada}\nbut the library wrote\n${errores}")
endif()
