# SPDX-License-Identifier: MIT
# A DLL imports nothing at load time but the system's own DLLs: the C and
# C++ runtimes are linked in, and the components' DLL is delay-loaded.
# Arguments: -DOBJDUMP=<objdump> -DFICHERO=<dll>
cmake_minimum_required(VERSION 3.25)
set(sistema KERNEL32.dll msvcrt.dll)
include(${CMAKE_CURRENT_LIST_DIR}/importaciones.cmake)
importaciones(${FICHERO} nombres)
set(ajenas ${nombres})
list(REMOVE_ITEM ajenas ${sistema})
if(ajenas)
  message(FATAL_ERROR "${FICHERO} imports at load time: ${ajenas}")
endif()
