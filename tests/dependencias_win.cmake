# SPDX-License-Identifier: MIT
# A DLL imports nothing at load time but the system's own DLLs: the C and
# C++ runtimes are linked in, and the components' DLL is delay-loaded.
# Arguments: -DOBJDUMP=<objdump> -DFICHERO=<dll>
cmake_minimum_required(VERSION 3.25)
set(sistema KERNEL32.dll msvcrt.dll)
execute_process(COMMAND ${OBJDUMP} -p ${FICHERO} OUTPUT_VARIABLE salida RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${FICHERO}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" nombres "${salida}")
set(ajenas "")
foreach(n IN LISTS nombres)
  string(REPLACE "DLL Name: " "" n "${n}")
  if(NOT n IN_LIST sistema)
    list(APPEND ajenas ${n})
  endif()
endforeach()
if(ajenas)
  message(FATAL_ERROR "${FICHERO} imports at load time: ${ajenas}")
endif()
