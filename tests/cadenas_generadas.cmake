# SPDX-License-Identifier: MIT
# The generated source text of string sets, end to end: the generator writes
# it, the build's C compiler compiles it as C99 and as C11 against the
# public headers with the checking driver, links it with the libraries, and
# the program checks that every set it rebuilds is the one that wrote it.
# Arguments: -DGENERADOR=<program> -DEMULADOR=<emulator or empty> -DCC=<C compiler>
#   -DCABECERAS=<include dirs> -DFUENTES=<tests source dir> -DBIBLIOTECAS=<libraries to link>
#   -DBANDERAS=<extra compile and link flags> -DDESTINO=<dir for the programs> -DNOMBRE=<program stem>
include(${CMAKE_CURRENT_LIST_DIR}/ejecuta.cmake)

set(generado ${DESTINO}/${NOMBRE}.c)
file(REMOVE ${generado})
ejecuta(${EMULADOR} ${GENERADOR} ${generado})

set(inclusiones "")
foreach(dir IN LISTS CABECERAS)
  list(APPEND inclusiones -I${dir})
endforeach()
foreach(norma IN ITEMS c99 c11)
  set(programa ${DESTINO}/${NOMBRE}_${norma}${CMAKE_EXECUTABLE_SUFFIX_C})
  file(REMOVE ${programa})
  ejecuta(${CC} -std=${norma} -Wall -Wextra -Wpedantic -Wconversion -Werror ${inclusiones} ${BANDERAS}
          ${generado} ${FUENTES}/cadenas_generadas_main.c ${BIBLIOTECAS} -o ${programa})
  ejecuta(${EMULADOR} ${programa})
  message(STATUS "${SALIDA}")
endforeach()
