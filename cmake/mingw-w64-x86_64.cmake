# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads);
# the built programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELDO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELDO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELDO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VELDO_MINGW}-windres)
set(CMAKE_DLLTOOL ${VELDO_MINGW}-dlltool)
set(CMAKE_OBJDUMP ${VELDO_MINGW}-objdump)

# The target's root, and the prefixes the user names: find_package finds an
# installed Windows package given in CMAKE_PREFIX_PATH, as natively.
set(CMAKE_FIND_ROOT_PATH /usr/${VELDO_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine's loader; quiet, and with its own prefix inside the build tree.
find_program(VELDO_WINE NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELDO_WINE})
