# SPDX-License-Identifier: MIT
# The end-to-end test of the numeric families' C source text: genera_orid
# writes random containers as C text into a file, the build's C compiler
# compiles it (with a CONSTRUCTOR macro of the test's own) and the test's
# main, links them with the libraries, and the program checks that every
# container comes back equal and bit-identical.
# Arguments: -DGENERADOR=<program> -DEMULADOR=<emulator or empty> -DDIR=<where
# the programs run> -DCC=<C compiler> -DFUENTES=<source dir>
# -DBIBLIOTECAS=<libraries to link, ;-separated> -DEXTRA=<further flags>
# The test runs in DIR, where the generator writes its text.
include(${CMAKE_CURRENT_LIST_DIR}/ejecuta.cmake)

set(generado e2e_orid_generado.c)
file(REMOVE ${DIR}/${generado} ${DIR}/e2e_orid.exe)
ejecuta(${EMULADOR} ${GENERADOR} ${generado})
ejecuta(${CC} -std=c99 -Wall -Wextra -Wpedantic -Werror "-DCONSTRUCTOR(tipo,nombre,parametros)=tipo nombre parametros"
        -I${FUENTES}/include -I${FUENTES}/components -I${FUENTES}/tests ${EXTRA}
        ${DIR}/${generado} ${FUENTES}/tests/e2e_orid_principal.c ${BIBLIOTECAS} -o ${DIR}/e2e_orid.exe)
ejecuta(${EMULADOR} ${DIR}/e2e_orid.exe)
message(STATUS "${SALIDA}")
