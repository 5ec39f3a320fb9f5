# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix, given as a relative path, and
# builds programs against it from other folders as a user would, through the
# CMake package and through pkg-config, and runs them: the C demo, and a
# program that calls only the set, built with the C compiler's defaults
# (Debian's links "as needed", so that program names libveldo alone); GDB,
# given, loads the printers by itself from the prefix's auto-load folder.
# Then moves the prefix and builds against it again, and stages an
# installation under a relative DESTDIR.
# Arguments: -DBUILD=<build dir> -DFUENTES=<source dir> -DDESTINO=<scratch dir>
#            -DCC=<C compiler> -DCXX=<C++ compiler> -DPKGCONFIG=<pkg-config>
#            [-DGDB=<gdb>]
file(REMOVE_RECURSE ${DESTINO})

include(${CMAKE_CURRENT_LIST_DIR}/ejecuta.cmake)

# Builds and runs a project of the sources against the prefix's CMake package.
function(por_cmake proyecto programa prefijo)
  set(dir ${DESTINO}/cmake_${programa})
  ejecuta(${CMAKE_COMMAND} -S ${proyecto} -B ${dir} -G Ninja -DCMAKE_C_COMPILER=${CC}
          -DCMAKE_PREFIX_PATH=${prefijo})
  ejecuta(${CMAKE_COMMAND} --build ${dir})
  ejecuta(${dir}/${programa})
  message(STATUS "${SALIDA}")
endfunction()

# Builds and runs the sources with the compile and link flags of the prefix's
# pkg-config file, plus an rpath to its library folder, which it leaves in
# LIBDIR. PKGCONFIG_EXTRA: more options for pkg-config.
function(por_pkgconfig prefijo programa)
  file(GLOB_RECURSE pc ${prefijo}/veldo.pc)
  get_filename_component(pcdir "${pc}" DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} ${pcdir})
  ejecuta(${PKGCONFIG} ${PKGCONFIG_EXTRA} --cflags --libs veldo)
  string(STRIP "${SALIDA}" banderas)
  separate_arguments(banderas UNIX_COMMAND "${banderas}")
  ejecuta(${PKGCONFIG} ${PKGCONFIG_EXTRA} --variable=libdir veldo)
  string(STRIP "${SALIDA}" libdir)
  set(LIBDIR ${libdir} PARENT_SCOPE)
  ejecuta(${CC} ${ARGN} ${banderas} -Wl,-rpath,${libdir} -o ${DESTINO}/${programa})
  ejecuta(${DESTINO}/${programa})
  message(STATUS "${SALIDA}")
endfunction()

# Installed from DESTINO into "prefijo": the installed files must name the
# folder, not the relative path.
file(MAKE_DIRECTORY ${DESTINO})
ejecuta(${CMAKE_COMMAND} -E chdir ${DESTINO} ${CMAKE_COMMAND} --install ${BUILD} --prefix prefijo)
set(prefijo ${DESTINO}/prefijo)

file(STRINGS ${FUENTES}/examples/CMakeLists.txt demo_lista REGEX "^set\\(VELDO_DEMO_FUENTES ")
string(REGEX REPLACE "^set\\(VELDO_DEMO_FUENTES (.*)\\)$" "\\1" demo_fuentes "${demo_lista}")
separate_arguments(demo_fuentes)
list(TRANSFORM demo_fuentes PREPEND ${FUENTES}/examples/)

por_cmake(${FUENTES}/examples veldo_demo ${prefijo})
# The same project builds the C++ demo over veldo.hpp.
ejecuta(${DESTINO}/cmake_veldo_demo/veldo_demo_hpp)
por_cmake(${FUENTES}/tests/consumidor solo_aulonord ${prefijo})
por_pkgconfig(${prefijo} demo_pkgconfig -std=c99 -Wall -Wextra -Wpedantic -Werror ${demo_fuentes})
por_pkgconfig(${prefijo} solo_aulonord_pkgconfig ${FUENTES}/tests/consumidor/solo_aulonord.c)
if(NOT LIBDIR STREQUAL "${prefijo}/lib")
  message(FATAL_ERROR "pkg-config gives libdir ${LIBDIR}, not ${prefijo}/lib")
endif()

# GDB finds the printers under <prefix>/share/gdb/auto-load/<the library's
# folder>, once told to look in that tree and trust it.
if(GDB)
  por_pkgconfig(${prefijo} gdb_veldo -g -O0 ${FUENTES}/tests/gdb_veldo.c)
  ejecuta(${CMAKE_COMMAND} -DGDB=${GDB} -DPROGRAMA=${DESTINO}/gdb_veldo -DIMPRESORES=
          -DAUTOCARGA=${prefijo}/share/gdb/auto-load -P ${FUENTES}/tests/gdb_veldo.cmake)
endif()

# The installed tree is relocatable: moved elsewhere it still serves, through
# pkg-config told to find the prefix from where the .pc file is.
set(movido ${DESTINO}/movido)
file(RENAME ${prefijo} ${movido})
set(PKGCONFIG_EXTRA --define-prefix)
por_pkgconfig(${movido} solo_aulonord_movido ${FUENTES}/tests/consumidor/solo_aulonord.c)

# The C++ layer through pkg-config, with the C++ compiler's defaults but the
# language standard, which the header needs at C++17 at least (clang 14's
# default is C++14).
set(CC ${CXX})
por_pkgconfig(${movido} demo_hpp_pkgconfig -std=c++17 ${FUENTES}/examples/demo_hpp.cpp)

# Staged under a relative DESTDIR, the files land under it and name the
# prefix alone, as a package's do.
set(final /opt/veldo-escenario)
ejecuta(${CMAKE_COMMAND} -E chdir ${DESTINO} ${CMAKE_COMMAND} -E env DESTDIR=escenario
        ${CMAKE_COMMAND} --install ${BUILD} --prefix ${final})
set(escenario ${DESTINO}/escenario${final})
file(STRINGS ${escenario}/lib/pkgconfig/veldo.pc prefijo_pc REGEX "^prefix=")
file(GLOB impresores ${escenario}/share/gdb/auto-load${final}/lib/libveldo.so.*-gdb.py)
if(NOT prefijo_pc STREQUAL "prefix=${final}" OR NOT impresores)
  message(FATAL_ERROR "staged in DESTDIR: veldo.pc says ${prefijo_pc}, printers at '${impresores}'")
endif()
