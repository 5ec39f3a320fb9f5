# SPDX-License-Identifier: MIT
# The exported names that a module-definition file lists: one per line of
# its EXPORTS section, "name" or "name=entry" for a second name of an entry.
function(veldo_nombres_def fichero resultado)
  file(STRINGS ${fichero} lineas)
  set(nombres "")
  foreach(linea IN LISTS lineas)
    if(linea MATCHES "^[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND nombres ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${resultado} ${nombres} PARENT_SCOPE)
endfunction()
