# SPDX-License-Identifier: MIT
# Compiles id_map_sin_familia.cpp, which must fail with exactly one error:
# id_map's own message, not a cascade from inside the layer.
# Arguments: -DCXX=<C++ compiler> -DFUENTE=<the source> -DCABECERAS=<include dirs>
list(TRANSFORM CABECERAS PREPEND -I)
execute_process(COMMAND ${CXX} -std=c++17 -fsyntax-only ${CABECERAS} ${FUENTE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(rc EQUAL 0)
  message(FATAL_ERROR "id_map<int> compiled")
endif()
string(REGEX MATCHALL "error:" errores "${salida}")
list(LENGTH errores n)
if(NOT n EQUAL 1 OR NOT salida MATCHES "id_map holds uint32_t or double")
  message(FATAL_ERROR "expected only id_map's own message, got ${n} errors:\n${salida}")
endif()
