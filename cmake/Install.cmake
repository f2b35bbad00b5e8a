# Installing the game (cmake --install) and packaging it for Debian (cpack -G DEB).
#
# Installed layout, relative to the prefix (/usr for the .deb):
#   bin/tirachinas                               the program (games/tirachinas in the .deb)
#   share/tirachinas/assets/                     catalogue, levels, sprites, sounds, music
#   share/applications/tirachinas.desktop        the menu entry
#   share/metainfo/org.example.tirachinas.metainfo.xml   what software centres show (AppStream)
#   share/icons/hicolor/NxN/apps/tirachinas.png  the menu icon in the usual sizes
#   share/man/man6/tirachinas.6.gz               the manual page
#   share/doc/tirachinas/                        copyright, the script and state-dump documents
#                                                (and changelog.Debian.gz in the .deb)
# The program finds its content at <program folder>/../share/tirachinas/assets (app/AssetFolder)
# and its documents at <program folder>/../share/doc/tirachinas (app/InstalledDocs), so the
# program's folder is one level below the prefix and share stays fixed here rather than
# following GNUInstallDirs overrides.
#
# Everything the game needs belongs to the "game" component (the program and what goes with it)
# or the "data" component (the content, architecture-independent); the Debian packages hold those
# only, tirachinas and tirachinas-data, each with its "..._debian" component of files only a Debian
# package carries, so an install rule added for a tool or a test never lands on a player's machine.

# Debian puts games in /usr/games (packaging/build-deb.sh sets "games"); a prefix such as
# ~/.local keeps its programs in bin/.
set(TIRACHINAS_INSTALL_BINDIR "bin" CACHE STRING
  "Folder of the program under the install prefix: bin, or games for the Debian package")
set_property(CACHE TIRACHINAS_INSTALL_BINDIR PROPERTY STRINGS bin games)
set(TIRACHINAS_INSTALL_ASSETS "share/tirachinas/assets")
set(TIRACHINAS_INSTALL_DOCS "share/doc/tirachinas")
set(TIRACHINAS_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(TIRACHINAS_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS tirachinas RUNTIME DESTINATION "${TIRACHINAS_INSTALL_BINDIR}" COMPONENT game)

# Content is made in several places at once; whatever exists at install time goes in.
if(IS_DIRECTORY "${TIRACHINAS_ASSET_DIR}")
  install(DIRECTORY "${TIRACHINAS_ASSET_DIR}/" DESTINATION "${TIRACHINAS_INSTALL_ASSETS}"
    COMPONENT data)
else()
  message(STATUS "Install: no asset folder at ${TIRACHINAS_ASSET_DIR}; the installed game will lack its content")
endif()

install(FILES "${TIRACHINAS_PACKAGING_DIR}/tirachinas.desktop" DESTINATION share/applications
  COMPONENT game)
install(FILES "${TIRACHINAS_PACKAGING_DIR}/org.example.tirachinas.metainfo.xml"
  DESTINATION share/metainfo COMPONENT game)
foreach(size ${TIRACHINAS_ICON_SIZES})
  install(FILES "${TIRACHINAS_PACKAGING_DIR}/icons/${size}x${size}/tirachinas.png"
    DESTINATION "share/icons/hicolor/${size}x${size}/apps" COMPONENT game)
endforeach()

# Debian wants its manual pages and changelogs compressed at the highest level and without a time
# stamp (gzip -9n), so that the same source always gives the same package.
function(tirachinas_gzip source output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  execute_process(COMMAND gzip -9nc "${source}" OUTPUT_FILE "${output}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Install: gzip could not compress ${source}")
  endif()
endfunction()
set(TIRACHINAS_PACKAGING_OUT "${PROJECT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${TIRACHINAS_PACKAGING_OUT}")
# The manual page names the version.
configure_file("${TIRACHINAS_PACKAGING_DIR}/tirachinas.6" "${TIRACHINAS_PACKAGING_OUT}/tirachinas.6" @ONLY)
tirachinas_gzip("${TIRACHINAS_PACKAGING_OUT}/tirachinas.6" "${TIRACHINAS_PACKAGING_OUT}/tirachinas.6.gz")
tirachinas_gzip("${TIRACHINAS_PACKAGING_DIR}/changelog.Debian"
  "${TIRACHINAS_PACKAGING_OUT}/changelog.Debian.gz")
install(FILES "${TIRACHINAS_PACKAGING_OUT}/tirachinas.6.gz" DESTINATION share/man/man6
  COMPONENT game)
# The documents --help and the manual page point at.
install(FILES "${TIRACHINAS_PACKAGING_DIR}/copyright" "${PROJECT_SOURCE_DIR}/docs/script-format.md"
  "${PROJECT_SOURCE_DIR}/docs/state-dump.md" DESTINATION "${TIRACHINAS_INSTALL_DOCS}"
  COMPONENT game)
# Each Debian package carries its own changelog, copyright and lintian override.
file(READ "${TIRACHINAS_PACKAGING_DIR}/lintian-overrides" lintian_overrides)
foreach(package tirachinas tirachinas-data)
  string(REPLACE "tirachinas" "${package}" overrides "${lintian_overrides}")
  file(WRITE "${TIRACHINAS_PACKAGING_OUT}/lintian-overrides-${package}" "${overrides}")
  set(component game_debian)
  if(package STREQUAL "tirachinas-data")
    set(component data_debian)
    install(FILES "${TIRACHINAS_PACKAGING_DIR}/copyright" DESTINATION "share/doc/${package}"
      COMPONENT ${component} EXCLUDE_FROM_ALL)
  endif()
  install(FILES "${TIRACHINAS_PACKAGING_OUT}/changelog.Debian.gz" DESTINATION "share/doc/${package}"
    COMPONENT ${component} EXCLUDE_FROM_ALL)
  install(FILES "${TIRACHINAS_PACKAGING_OUT}/lintian-overrides-${package}"
    DESTINATION share/lintian/overrides RENAME ${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

# The install test installs this very build folder into a scratch prefix, so it needs the
# build folder, the cmake that made it and a built program.
if(TARGET test_release)
  string(JOIN " " icon_sizes ${TIRACHINAS_ICON_SIZES})
  target_compile_definitions(test_release PRIVATE
    TIRACHINAS_BINARY_DIR="${PROJECT_BINARY_DIR}"
    TIRACHINAS_CMAKE_COMMAND="${CMAKE_COMMAND}"
    TIRACHINAS_ICON_SIZES="${icon_sizes}"
    TIRACHINAS_INSTALL_BINDIR="${TIRACHINAS_INSTALL_BINDIR}")
  add_dependencies(test_release tirachinas)
endif()

# Debian package.
set(TIRACHINAS_MAINTAINER "Tirachinas developers <tirachinas@example.org>" CACHE STRING
  "Maintainer field of the Debian package")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tirachinas")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tirachinas")
set(CPACK_PACKAGE_CONTACT "${TIRACHINAS_MAINTAINER}")
# Each package's first description line is its synopsis: no summary for the whole project, which
# CPack would put before both.
set(tirachinas_synopsis "slingshot physics game")
# Debian shows the long description in 80 columns: every line stays shorter than that.
set(CPACK_PACKAGE_DESCRIPTION
  "Tirachinas is a two-dimensional physics game. In each level the player\n"
  "pulls back a slingshot, aims and releases a character into structures of\n"
  "blocks guarded by enemies. Each of the five characters has its own ability,\n"
  "fired with a tap in flight. A level is won when every enemy is gone.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# The DEB generator installs under /usr by itself; setting it here would move the source archive too.
set(CPACK_STRIP_FILES ON)
# Two packages: the program (tirachinas) and its content (tirachinas-data, the same on every
# architecture), which the program depends on at exactly its own version.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game game_debian data data_debian)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENT_GAME_GROUP program)
set(CPACK_COMPONENT_GAME_DEBIAN_GROUP program)
set(CPACK_COMPONENT_DATA_GROUP data)
set(CPACK_COMPONENT_DATA_DEBIAN_GROUP data)
# A package with the program in /usr/bin breaks Debian's rule for games: refuse to make one.
set(CPACK_PROJECT_CONFIG_FILE "${TIRACHINAS_PACKAGING_DIR}/cpack-project.cmake")
set(CPACK_TIRACHINAS_INSTALL_BINDIR "${TIRACHINAS_INSTALL_BINDIR}")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_RELEASE "1")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TIRACHINAS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The shared libraries (SDL2 and its image, mixer and font parts, Box2D) come from
# dpkg-shlibdeps; the font the game draws its text with is a file, not a library.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME "tirachinas")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "fonts-dejavu-core, tirachinas-data (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "${tirachinas_synopsis}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME "tirachinas-data")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE "all")
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_DESCRIPTION "content of the slingshot physics game Tirachinas\n"
  "The catalogue, the levels, the pictures, the sound effects and the music of\n"
  "Tirachinas, a two-dimensional physics game with a slingshot. The program is in\n"
  "the tirachinas package.")
string(JOIN "" CPACK_DEBIAN_DATA_DESCRIPTION ${CPACK_DEBIAN_DATA_DESCRIPTION})

# A source archive (make package_source) leaves out build folders and version control.
set(CPACK_SOURCE_GENERATOR "TXZ")
# Written into CPackSourceConfig.cmake, hence the doubled escapes.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "^${PROJECT_SOURCE_DIR}/build[^/]*/" "\\\\.swp$")

include(CPack)
