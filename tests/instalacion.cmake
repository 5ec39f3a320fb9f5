# Installs the build into a fresh prefix and builds the C demo against it
# twice, through the CMake package and through pkg-config, and runs both.
# Arguments: -DBUILD=<build dir> -DFUENTES=<source dir> -DDESTINO=<scratch dir>
#            -DCC=<C compiler> -DPKGCONFIG=<pkg-config>
file(REMOVE_RECURSE ${DESTINO})

function(ejecuta)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGV}\n${salida}")
  endif()
  set(SALIDA "${salida}" PARENT_SCOPE)
endfunction()

ejecuta(${CMAKE_COMMAND} --install ${BUILD} --prefix ${DESTINO}/prefijo)

ejecuta(${CMAKE_COMMAND} -S ${FUENTES}/examples -B ${DESTINO}/cmake -G Ninja -DCMAKE_C_COMPILER=${CC}
        -DCMAKE_PREFIX_PATH=${DESTINO}/prefijo)
ejecuta(${CMAKE_COMMAND} --build ${DESTINO}/cmake)
ejecuta(${DESTINO}/cmake/demo_aulonord)
message(STATUS "${SALIDA}")

file(GLOB_RECURSE pc ${DESTINO}/prefijo/veldo.pc)
get_filename_component(pcdir "${pc}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pcdir})
ejecuta(${PKGCONFIG} --cflags --libs veldo)
string(STRIP "${SALIDA}" banderas)
separate_arguments(banderas UNIX_COMMAND "${banderas}")
ejecuta(${PKGCONFIG} --variable=libdir veldo)
string(STRIP "${SALIDA}" libdir)
ejecuta(${CC} -std=c99 -Wall -Wextra -Wpedantic -Werror ${FUENTES}/examples/demo_aulonord.c ${banderas}
        -Wl,-rpath,${libdir} -o ${DESTINO}/demo_pkgconfig)
ejecuta(${DESTINO}/demo_pkgconfig)
