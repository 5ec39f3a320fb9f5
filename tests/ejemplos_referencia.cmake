# SPDX-License-Identifier: MIT
# The examples of the reference's main page, built and run so that they
# cannot drift from the library: each @code{.c} or @code{.cpp} block of the
# page is a whole program, built as a user builds it (C99; C++17, the layer's
# oldest standard) with the project's warnings, and named after the anchor
# of its section. A block followed by a @verbatim block before the next
# program is run, and must print exactly that and nothing on standard error.
#
# veldo_ejemplos_referencia(<page>): adds the programs and their tests.
function(veldo_ejemplos_referencia pagina)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pagina})
  file(READ ${pagina} texto)
  set(destino ${CMAKE_CURRENT_BINARY_DIR}/ejemplos_referencia)
  set(nombres "")
  set(resto "${texto}")
  set(antes "")
  while(TRUE)
    string(REGEX MATCH "@code\\{\\.(c|cpp)\\}\n" cabeza "${resto}")
    if(NOT cabeza)
      break()
    endif()
    set(lenguaje ${CMAKE_MATCH_1})
    string(FIND "${resto}" "${cabeza}" inicio)
    string(SUBSTRING "${resto}" 0 ${inicio} previo)
    string(APPEND antes "${previo}")
    string(LENGTH "${cabeza}" largo_cabeza)
    math(EXPR inicio "${inicio} + ${largo_cabeza}")
    string(SUBSTRING "${resto}" ${inicio} -1 resto)
    string(FIND "${resto}" "@endcode" fin)
    if(fin EQUAL -1)
      message(FATAL_ERROR "${pagina}: a @code block without its @endcode")
    endif()
    string(SUBSTRING "${resto}" 0 ${fin} fuente)
    string(SUBSTRING "${resto}" ${fin} -1 resto)

    # The name: the anchor of the section that holds the block.
    string(REGEX MATCHALL "\\{#[a-z0-9_]+\\}" anclas "${antes}")
    list(POP_BACK anclas ancla)
    string(REGEX REPLACE "^\\{#(.*)\\}$" "\\1" nombre "${ancla}")
    if(NOT nombre OR nombre IN_LIST nombres)
      message(FATAL_ERROR "${pagina}: each example needs a section of its own with an anchor {#name}")
    endif()
    list(APPEND nombres ${nombre})

    # The output: the first @verbatim block before the next program.
    string(FIND "${resto}" "@code{" siguiente)
    string(SUBSTRING "${resto}" 0 ${siguiente} tramo)
    set(salida "")
    set(se_ejecuta FALSE)
    string(FIND "${tramo}" "@verbatim\n" abre)
    if(NOT abre EQUAL -1)
      math(EXPR abre "${abre} + 10")
      string(SUBSTRING "${tramo}" ${abre} -1 tramo)
      string(FIND "${tramo}" "@endverbatim" cierra)
      string(SUBSTRING "${tramo}" 0 ${cierra} salida)
      set(se_ejecuta TRUE)
    endif()

    set(programa ${destino}/${nombre}.${lenguaje})
    file(CONFIGURE OUTPUT ${programa} CONTENT "${fuente}" @ONLY)
    add_executable(referencia_${nombre} ${programa})
    target_link_libraries(referencia_${nombre} PRIVATE veldo veldo_avisos)
    set_target_properties(referencia_${nombre} PROPERTIES C_STANDARD 99 CXX_STANDARD 17)
    if(se_ejecuta)
      file(CONFIGURE OUTPUT ${destino}/${nombre}.salida CONTENT "${salida}" @ONLY)
      add_test(NAME referencia_${nombre}
        COMMAND ${CMAKE_COMMAND} -DPROGRAMA=$<TARGET_FILE:referencia_${nombre}>
                "-DEMULADOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DESPERADA=${destino}/${nombre}.salida
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/salida_de_ejemplo.cmake)
    endif()
  endwhile()
  if(NOT nombres)
    message(FATAL_ERROR "${pagina}: no example found")
  endif()
endfunction()
