# SPDX-License-Identifier: MIT
# A C++ Windows program built as the README says, against the two import
# libraries, with its C and C++ runtimes and winpthread linked in: it must
# import no DLL but the system's and veldo.dll, and run under Wine from a
# folder that holds only itself and the two DLLs. Built with the compiler's
# defaults instead, it would need libstdc++-6.dll and libgcc_s_seh-1.dll.
# Arguments: -DCXX=<mingw g++> -DOBJDUMP=<objdump> -DWINE=<wine loader>
#   -DCABECERAS=<include dir> -DIMPORTACION=<dir of the import libraries>
#   -DDLLS=<dir of the DLLs> -DFUENTES=<tests dir> -DDESTINO=<scratch dir>
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DESTINO})
file(MAKE_DIRECTORY ${DESTINO})
include(${CMAKE_CURRENT_LIST_DIR}/importaciones.cmake)

set(fuente ${FUENTES}/consumidor/hilos.cpp)
set(enlace -L${IMPORTACION} -lveldo -lvorntools)

ejecuta(${CXX} ${fuente} -I${CABECERAS} ${enlace} -o ${DESTINO}/por_defecto.exe)
importaciones(${DESTINO}/por_defecto.exe dlls)
foreach(runtime IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll)
  if(NOT runtime IN_LIST dlls)
    message(FATAL_ERROR "by default the consumer imports ${dlls}, without ${runtime}")
  endif()
endforeach()

ejecuta(${CXX} ${fuente} -I${CABECERAS} ${enlace}
        -static-libgcc -static-libstdc++ -Wl,-Bstatic -lstdc++ -lpthread -Wl,-Bdynamic -o ${DESTINO}/hilos.exe)
importaciones(${DESTINO}/hilos.exe dlls)
if(NOT dlls STREQUAL "KERNEL32.dll;msvcrt.dll;veldo.dll")
  message(FATAL_ERROR "linked statically, the consumer still imports ${dlls}")
endif()
file(COPY ${DLLS}/veldo.dll ${DLLS}/vorntools.dll DESTINATION ${DESTINO})
ejecuta(${WINE} ${DESTINO}/hilos.exe)
if(NOT SALIDA MATCHES "^hilos: 10,30\r?\n$")
  message(FATAL_ERROR "the consumer printed: ${SALIDA}")
endif()
