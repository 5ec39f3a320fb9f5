# SPDX-License-Identifier: MIT
# Options whose default depends on where veldo is built and on what the
# machine has.

# Whether GoogleTest is there for the tests: installed, or, when cross
# building, Debian's sources, which the tests then build for the target.
function(veldo_hay_gtest resultado)
  if(CMAKE_CROSSCOMPILING)
    set(hay FALSE)
    if(EXISTS /usr/src/googletest/CMakeLists.txt)
      set(hay TRUE)
    endif()
  else()
    find_package(GTest QUIET)
    set(hay ${GTest_FOUND})
  endif()
  set(${resultado} ${hay} PARENT_SCOPE)
endfunction()

# Whether the benchmarks' packages are there: Google Benchmark and the peers.
function(veldo_hay_benchmark resultado)
  set(hay FALSE)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    find_package(Boost QUIET)
    find_package(absl QUIET)
    if(Boost_FOUND AND absl_FOUND)
      set(hay TRUE)
    endif()
  endif()
  set(${resultado} ${hay} PARENT_SCOPE)
endfunction()

# option(nombre texto), ON by default when veldo is the top-level project and
# the probe (one of the functions above) finds its packages; OFF otherwise.
# A value the user gives is kept as it is.
macro(veldo_opcion_con_paquetes nombre texto sonda)
  set(_veldo_defecto OFF)
  if(PROJECT_IS_TOP_LEVEL AND NOT DEFINED ${nombre})
    cmake_language(CALL ${sonda} _veldo_defecto)
    if(NOT _veldo_defecto)
      message(STATUS "${nombre}: OFF, the packages it needs are not installed")
    endif()
  endif()
  option(${nombre} "${texto}" ${_veldo_defecto})
  unset(_veldo_defecto)
endmacro()
