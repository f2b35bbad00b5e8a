# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE in cmake/Install.cmake).
# Debian's games live in /usr/games: a Debian package is made only from a build configured so.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_TIRACHINAS_INSTALL_BINDIR STREQUAL "games")
  message(FATAL_ERROR "The Debian package needs the program in /usr/games: configure the build "
    "with -DTIRACHINAS_INSTALL_BINDIR=games, or run packaging/build-deb.sh")
endif()
