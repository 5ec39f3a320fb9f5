# SPDX-License-Identifier: MIT
# Checks the reference that the docs target builds: every name that
# veldo.def exports must be a documented function of it, both in the XML
# index and with a section of its own in the HTML pages.
# Arguments: -DDEF=<veldo.def> -DSALIDA=<Doxygen's output directory>
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/nombres_def.cmake)
veldo_nombres_def(${DEF} esperados)
list(LENGTH esperados num_esperados)
if(num_esperados EQUAL 0)
  message(FATAL_ERROR "no exported names read from ${DEF}")
endif()

file(READ ${SALIDA}/xml/index.xml indice)
file(GLOB paginas ${SALIDA}/html/*_8h.html ${SALIDA}/html/*_8hge.html ${SALIDA}/html/*_8hpp.html)
set(html "")
foreach(pagina IN LISTS paginas)
  file(READ ${pagina} texto)
  string(APPEND html "${texto}")
endforeach()

set(ausentes "")
foreach(nombre IN LISTS esperados)
  string(FIND "${indice}" "kind=\"function\"><name>${nombre}</name>" en_indice)
  string(FIND "${html}" "</span>${nombre}()</h2>" en_html)
  if(en_indice EQUAL -1 OR en_html EQUAL -1)
    list(APPEND ausentes ${nombre})
  endif()
endforeach()
if(ausentes)
  list(JOIN ausentes ", " lista)
  message(FATAL_ERROR "exported but not in the reference: ${lista}")
endif()
message(STATUS "reference: all ${num_esperados} exported names of veldo.def documented")
