# SPDX-License-Identifier: MIT
# The ways a user builds veldo or builds against it with CMake, each tried
# from the sources into a scratch folder:
# - the plain recipe of the README (cmake -S . -B build, cmake --build,
#   cmake --install --prefix) on a machine without the test and benchmark
#   packages: it must configure, build optimised and install, and a program
#   built against the installation through the CMake package and through
#   pkg-config must run;
# - add_subdirectory(veldo) and FetchContent from a local path, in a project
#   of the consumer's own, where veldo builds its libraries only.
# Arguments: -DFUENTES=<source dir> -DDESTINO=<scratch dir> -DCC=<C compiler>
#            -DCXX=<C++ compiler> -DPKGCONFIG=<pkg-config>
file(REMOVE_RECURSE ${DESTINO})
include(${CMAKE_CURRENT_LIST_DIR}/ejecuta.cmake)
include(ProcessorCount)
ProcessorCount(nucleos)
set(ENV{CMAKE_BUILD_PARALLEL_LEVEL} ${nucleos})
set(ENV{CC} ${CC})
set(ENV{CXX} ${CXX})

# The recipe, with GoogleTest and Google Benchmark as good as absent.
set(plano ${DESTINO}/plano)
set(prefijo ${DESTINO}/prefijo)
ejecuta(${CMAKE_COMMAND} -S ${FUENTES} -B ${plano}
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
file(STRINGS ${plano}/CMakeCache.txt cache REGEX "^(CMAKE_BUILD_TYPE|VELDO_BUILD_[A-Z]+):")
list(SORT cache)
set(esperado "CMAKE_BUILD_TYPE:STRING=Release;VELDO_BUILD_BENCHMARKS:BOOL=OFF;VELDO_BUILD_EXAMPLES:BOOL=ON;VELDO_BUILD_TESTS:BOOL=OFF")
if(NOT cache STREQUAL esperado)
  message(FATAL_ERROR "plain configuration: ${cache}, not ${esperado}")
endif()
ejecuta(${CMAKE_COMMAND} --build ${plano})
ejecuta(${CMAKE_COMMAND} --install ${plano} --prefix ${prefijo})
# The terms go with the copy; the Debian packages' own files do not.
if(NOT EXISTS ${prefijo}/share/doc/veldo/LICENSE)
  message(FATAL_ERROR "plain install: no share/doc/veldo/LICENSE")
endif()
file(GLOB debian LIST_DIRECTORIES true ${prefijo}/share/doc/libveldo*)
if(debian)
  message(FATAL_ERROR "plain install: Debian files in the prefix: ${debian}")
endif()

set(consumidor ${FUENTES}/tests/consumidor)
ejecuta(${CMAKE_COMMAND} -S ${consumidor} -B ${DESTINO}/por_cmake -DCMAKE_PREFIX_PATH=${prefijo})
ejecuta(${CMAKE_COMMAND} --build ${DESTINO}/por_cmake)
ejecuta(${DESTINO}/por_cmake/solo_aulonord)
message(STATUS "find_package: ${SALIDA}")

# pkg-config's folders are the installation's, written clean.
file(GLOB_RECURSE pc ${prefijo}/veldo.pc)
get_filename_component(pcdir "${pc}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pcdir})
ejecuta(${PKGCONFIG} --variable=libdir veldo)
string(STRIP "${SALIDA}" libdir)
get_filename_component(libdir_esperado "${pcdir}" DIRECTORY)
if(NOT libdir STREQUAL libdir_esperado)
  message(FATAL_ERROR "pkg-config gives libdir ${libdir}, not ${libdir_esperado}")
endif()
ejecuta(${PKGCONFIG} --cflags --libs veldo)
separate_arguments(banderas UNIX_COMMAND "${SALIDA}")
ejecuta(${CC} ${consumidor}/solo_aulonord.c ${banderas} -Wl,-rpath,${libdir} -o ${DESTINO}/por_pkgconfig)
ejecuta(${DESTINO}/por_pkgconfig)
message(STATUS "pkg-config: ${SALIDA}")

# veldo inside another project's build.
foreach(modo IN ITEMS subdirectory fetchcontent)
  set(dir ${DESTINO}/${modo})
  ejecuta(${CMAKE_COMMAND} -S ${FUENTES}/tests/consumidor_fuente -B ${dir} -G Ninja
          -DVELDO_FUENTES=${FUENTES} -DMODO=${modo})
  ejecuta(${CMAKE_COMMAND} --build ${dir})
  ejecuta(${dir}/solo_aulonord)
  message(STATUS "${modo}: ${SALIDA}")
endforeach()
