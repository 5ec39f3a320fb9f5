# SPDX-License-Identifier: MIT
# The debugger's printers: gdb runs the program to its stop in parada() and
# prints each container; the text must be what the printers promise, cut
# where GDB's `print elements` says. GDB writes in the locale's charset: a
# UTF-8 one, for the texts' letters outside ASCII.
# Arguments: -DGDB=<gdb> -DPROGRAMA=<program> -DIMPRESORES=<veldo_gdb.py, or
#            empty when GDB is to load them by itself> [-DAUTOCARGA=<an
#            auto-load folder to look in besides GDB's own>]
cmake_minimum_required(VERSION 3.25)
set(cargar "")
if(IMPRESORES)
  set(cargar -ex "source ${IMPRESORES}")
endif()
if(AUTOCARGA)
  list(APPEND cargar -iex "add-auto-load-scripts-directory ${AUTOCARGA}"
       -iex "add-auto-load-safe-path ${AUTOCARGA}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${GDB} -batch -nx ${cargar} -ex "break parada" -ex run -ex up
          -ex "p *set" -ex "p *largo" -ex "p *cadenas" -ex "p *anchas" -ex "p *ulongs" -ex "p *doubles"
          -ex "p *punteros" -ex "p *ids" -ex "p &elementos[0]" -ex "set print elements 4" -ex "p *largo"
          -ex "p *cadenas" -ex "p *(aulonord_t *)8" ${PROGRAMA}
  RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gdb failed (${rc}):\n${salida}\n${errores}")
endif()

# The pointer arrays' items are the elements of `elementos`, by address.
string(REGEX MATCH "\\$9 = \\(int \\*\\) (0x[0-9a-f]+) <elementos>" hay "${salida}")
if(NOT hay)
  message(FATAL_ERROR "no address of elementos in:\n${salida}\n${errores}")
endif()
set(e0 ${CMAKE_MATCH_1})
math(EXPR e1 "${e0} + 4" OUTPUT_FORMAT HEXADECIMAL)
math(EXPR e2 "${e0} + 8" OUTPUT_FORMAT HEXADECIMAL)
set(numeros "")
foreach(n RANGE 199)
  string(APPEND numeros "${n}, ")
endforeach()
string(REGEX REPLACE ", $" "" numeros "${numeros}")
set(esperadas
  "$1 = aulonord_t: reference value 2026, 2 numbers = {7, 42}"
  "$2 = aulonord_t: reference value 0, 300 numbers = {${numeros}...}"
  "$3 = acadorde_t: case ignored, 2 strings = {\"pera\", \"Válido\"}"
  "$4 = acadordeu_t: case told apart, 1 string = {\"Ωm\"}"
  "$5 = auloorid_t: 2 values = {[2] = 20, [5] = 50}"
  "$6 = adouorid_t: 1 value = {[9] = 0.5}"
  "$7 = apunorde_t: 3 items = {${e0} <elementos>, ${e1} <elementos+4>, ${e2} <elementos+8>}"
  "$8 = apunorid_t: 2 elements = {[1] = ${e0} <elementos>, [2] = ${e1} <elementos+4>}"
  "$10 = aulonord_t: reference value 0, 300 numbers = {0, 1, 2, 3...}"
  "$11 = acadorde_t: case ignored, 2 strings = {\"pera\", \"Váli\"...}"
  "$12 = aulonord_t at 0x8: unreadable (Cannot access memory at address 0x8)")
foreach(linea IN LISTS esperadas)
  string(FIND "${salida}" "${linea}\n" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "gdb did not print\n${linea}\nbut:\n${salida}\n${errores}")
  endif()
endforeach()
