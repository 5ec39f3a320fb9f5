# SPDX-License-Identifier: MIT
# Runs a program of the reference's examples: it must end with 0, print
# exactly what the page says it prints, and make no report (nothing on
# standard error). Under Wine, a line ends in CR LF and Wine may add its
# own lines on standard error; those are not the program's.
# Arguments: -DPROGRAMA=<program> -DESPERADA=<expected output>
#            [-DEMULADOR=<wine>]
execute_process(COMMAND ${EMULADOR} ${PROGRAMA} RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
file(READ ${ESPERADA} esperada)
string(REPLACE "\r\n" "\n" salida "${salida}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA} ended with ${rc}\n${salida}${errores}")
endif()
if(NOT salida STREQUAL esperada)
  message(FATAL_ERROR "${PROGRAMA} printed\n${salida}\ninstead of what the reference says:\n${esperada}")
endif()
if(NOT EMULADOR AND NOT errores STREQUAL "")
  message(FATAL_ERROR "${PROGRAMA} wrote to standard error:\n${errores}")
endif()
