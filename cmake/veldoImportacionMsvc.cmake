# SPDX-License-Identifier: MIT
# The Windows installation holds two import libraries for each DLL:
# mingw-w64's lib<name>.dll.a, which the exported targets name, and MSVC's
# <name>.lib. A consumer whose toolchain follows MSVC's ABI (cl, clang-cl,
# clang for *-windows-msvc) links the second: each imported configuration's
# import library is swapped for its MSVC twin beside it.
if(MSVC OR CMAKE_C_SIMULATE_ID STREQUAL "MSVC" OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
  foreach(_veldo_objetivo IN ITEMS veldo::veldo veldo::vorntools)
    get_target_property(_veldo_configuraciones ${_veldo_objetivo} IMPORTED_CONFIGURATIONS)
    foreach(_veldo_configuracion IN LISTS _veldo_configuraciones)
      get_target_property(_veldo_implib ${_veldo_objetivo} IMPORTED_IMPLIB_${_veldo_configuracion})
      string(REGEX REPLACE "/lib([^/]+)\\.dll\\.a$" "/\\1.lib" _veldo_implib "${_veldo_implib}")
      set_target_properties(${_veldo_objetivo} PROPERTIES IMPORTED_IMPLIB_${_veldo_configuracion} "${_veldo_implib}")
    endforeach()
  endforeach()
  unset(_veldo_objetivo)
  unset(_veldo_configuraciones)
  unset(_veldo_configuracion)
  unset(_veldo_implib)
endif()
