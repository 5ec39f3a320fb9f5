# SPDX-License-Identifier: MIT
# A C program built with MSVC's ABI against an unpacked Windows installation
# (its headers and its .lib import libraries), by clang in MSVC mode and
# lld-link, in two ways: with the commands that the README gives for cl and
# link, and through the installed CMake package, which must link the .lib
# files and not mingw-w64's .dll.a. MSVC's own headers, runtime and
# link.exe are not on this machine, so the program runs freestanding
# (tests/consumidor/sin_crt.c): each build must import veldo.dll,
# vorntools.dll and kernel32.dll alone, and, run under Wine beside the two
# DLLs, print what the native build printed.
# Arguments: -DCLANG=<clang> -DLLD_LINK=<lld-link> -DDLLTOOL=<llvm-dlltool>
#   -DOBJDUMP=<objdump for PE> -DWINE=<wine loader> -DRAIZ=<installation>
#   -DFUENTES=<tests dir> -DDESTINO=<scratch dir> -DESPERADA=<file of the
#   native build's output>
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DESTINO})
file(MAKE_DIRECTORY ${DESTINO})
include(${CMAKE_CURRENT_LIST_DIR}/importaciones.cmake)
set(objetivo --target=x86_64-pc-windows-msvc)

# The one system DLL that the program calls.
file(WRITE ${DESTINO}/kernel32.def "LIBRARY kernel32.dll\nEXPORTS\n    ExitProcess\n    GetStdHandle\n    WriteFile\n")
set(kernel32 ${DESTINO}/kernel32.lib)
ejecuta(${DLLTOOL} -m i386:x86-64 -d ${DESTINO}/kernel32.def -l ${kernel32})

file(READ ${ESPERADA} esperada)
function(prueba programa)
  importaciones(${programa} dlls)
  if(NOT dlls STREQUAL "kernel32.dll;veldo.dll;vorntools.dll")
    message(FATAL_ERROR "${programa} imports ${dlls}")
  endif()
  get_filename_component(dir ${programa} DIRECTORY)
  file(COPY ${RAIZ}/bin/veldo.dll ${RAIZ}/bin/vorntools.dll DESTINATION ${dir})
  ejecuta(${WINE} ${programa})
  string(REPLACE "\r\n" "\n" salida "${SALIDA}")
  if(NOT salida STREQUAL esperada)
    message(FATAL_ERROR "${programa} printed\n${salida}\nnot, as natively,\n${esperada}")
  endif()
endfunction()

# As the README says for cl and link.
set(dir ${DESTINO}/directo)
file(MAKE_DIRECTORY ${dir})
ejecuta(${CLANG} ${objetivo} -c ${FUENTES}/consumidor/sin_crt.c -I${RAIZ}/include/veldo -o ${dir}/sin_crt.obj)
ejecuta(${LLD_LINK} /nologo /entry:inicio /subsystem:console /nodefaultlib ${dir}/sin_crt.obj
        /libpath:${RAIZ}/lib veldo.lib vorntools.lib ${kernel32} /out:${dir}/sin_crt.exe)
prueba(${dir}/sin_crt.exe)

# Through the CMake package.
set(dir ${DESTINO}/cmake)
ejecuta(${CMAKE_COMMAND} -S ${FUENTES}/consumidor_msvc -B ${dir} -G Ninja -DCMAKE_SYSTEM_NAME=Windows
        -DCMAKE_C_COMPILER=${CLANG} -DCMAKE_C_COMPILER_TARGET=x86_64-pc-windows-msvc -DCMAKE_LINKER=${LLD_LINK}
        -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DCMAKE_C_STANDARD_LIBRARIES= -DKERNEL32=${kernel32}
        -DCMAKE_PREFIX_PATH=${RAIZ})
file(READ ${dir}/build.ninja reglas)
foreach(lib IN ITEMS veldo vorntools)
  string(FIND "${reglas}" "${RAIZ}/lib/${lib}.lib" hay)
  string(FIND "${reglas}" "lib${lib}.dll.a" mingw)
  if(hay EQUAL -1 OR NOT mingw EQUAL -1)
    message(FATAL_ERROR "the CMake package does not give MSVC's ${lib}.lib")
  endif()
endforeach()
ejecuta(${CMAKE_COMMAND} --build ${dir})
prueba(${dir}/sin_crt.exe)
