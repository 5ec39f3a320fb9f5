# SPDX-License-Identifier: MIT
# Packages of the installation, made with CPack from a build tree:
# - natively, two Debian packages (cpack -G DEB): libveldo0, the run-time
#   component (the two shared libraries under their SONAMEs, veldo-view),
#   and libveldo-dev, the development component (headers, the .so links, the
#   CMake package, the pkg-config file, the debugger's printers and, when
#   the project has a `docs` target, the reference documentation);
# - for Windows, one .zip of the whole installation (cpack -G ZIP).
set(CPACK_PACKAGE_NAME veldo)
set(CPACK_PACKAGE_VENDOR "veldo")
set(CPACK_PACKAGE_CONTACT "veldo developers <veldo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/paquetes)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME veldo-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL biblioteca desarrollo)
  if(TARGET docs)
    # The documentation's install rules are expected in component `docs`.
    list(APPEND CPACK_COMPONENTS_ALL docs)
    set(CPACK_COMPONENT_DOCS_GROUP desarrollo)
  endif()
  set(CPACK_COMPONENT_DESARROLLO_GROUP desarrollo)
  set(CPACK_COMPONENT_BIBLIOTECA_GROUP biblioteca)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SOURCE veldo)

  set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_NAME libveldo${PROJECT_VERSION_MAJOR})
  set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_SECTION libs)
  set(CPACK_COMPONENT_BIBLIOTECA_DESCRIPTION
      "Ordered containers with a flat C interface: shared libraries\n\
veldo keeps sorted string sets, sorted arrays of caller items, arrays keyed by\n\
32-bit ids and an ordered set of numbers behind plain exported C functions.\n\
This package holds libveldo, its sibling library libvorntools and veldo-view,\n\
the viewer of the published element count.")
  # Dependencies on the C and C++ run-times found by dpkg-shlibdeps, and a
  # shlibs file with ldconfig triggers for the libraries.
  set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
  set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)

  set(CPACK_DEBIAN_DESARROLLO_PACKAGE_NAME libveldo-dev)
  set(CPACK_DEBIAN_DESARROLLO_PACKAGE_SECTION libdevel)
  set(CPACK_COMPONENT_DESARROLLO_DESCRIPTION
      "Ordered containers with a flat C interface: development files\n\
Headers, the CMake package, the pkg-config file and the GDB pretty-printers\n\
for building and debugging programs that use libveldo.")
  set(CPACK_COMPONENT_DESARROLLO_DEPENDS biblioteca)
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
endif()

if(NOT WIN32)
  # What Debian asks of every package: its copyright file and changelog,
  # installed only by the package's own component install, so that a plain
  # install leaves no Debian files in its prefix.
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
    COMMAND gzip -9n -c ${PROJECT_BINARY_DIR}/debian/changelog > ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
    DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog VERBATIM)
  add_custom_target(veldo_changelog_debian ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
  foreach(componente IN ITEMS BIBLIOTECA DESARROLLO)
    string(TOLOWER ${componente} nombre)
    install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${componente}_PACKAGE_NAME} COMPONENT ${nombre}
      EXCLUDE_FROM_ALL)
  endforeach()
endif()

include(CPack)
