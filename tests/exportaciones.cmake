# SPDX-License-Identifier: MIT
# Compares what a shared library exports with the names listed in a
# module-definition file: the library must export exactly those.
# Arguments: -DBIBLIOTECA=<library> -DDEF=<.def file>
#   -DHERRAMIENTA=<tool and its options>: "nm -D --defined-only" for an ELF
#   library, "objdump -p" for a DLL, whose export name table it reads.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/nombres_def.cmake)
veldo_nombres_def(${DEF} esperados)

separate_arguments(HERRAMIENTA)
execute_process(COMMAND ${HERRAMIENTA} ${BIBLIOTECA} OUTPUT_VARIABLE salida RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${HERRAMIENTA} failed on ${BIBLIOTECA}")
endif()
string(REPLACE "\n" ";" lineas_salida "${salida}")
set(exportados "")
set(en_tabla_pe FALSE)
foreach(linea IN LISTS lineas_salida)
  if(linea MATCHES "\\[Ordinal/Name Pointer\\] Table")
    set(en_tabla_pe TRUE)
  elseif(en_tabla_pe)
    if(linea MATCHES "^[ \t]*\\[ *[0-9]+\\] ([^ ]+)")
      list(APPEND exportados ${CMAKE_MATCH_1})
    else()
      set(en_tabla_pe FALSE)
    endif()
  # nm: absolute symbols are the version nodes that a version script adds.
  elseif(NOT linea MATCHES "^[0-9a-fA-F]* A " AND linea MATCHES "^[0-9a-fA-F]+ [A-Za-z] ([^ @]+)")
    list(APPEND exportados ${CMAKE_MATCH_1})
  endif()
endforeach()

list(SORT esperados)
list(SORT exportados)
set(faltan ${esperados})
if(exportados)
  list(REMOVE_ITEM faltan ${exportados})
endif()
set(sobran ${exportados})
if(esperados)
  list(REMOVE_ITEM sobran ${esperados})
endif()
if(faltan OR sobran)
  message(FATAL_ERROR "Exported interface differs from ${DEF}\n  missing: ${faltan}\n  extra: ${sobran}")
endif()
list(LENGTH exportados n)
message(STATUS "${n} exported names, as listed")
