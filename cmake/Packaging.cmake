# The Debian package, made by scripts/package with `cpack -G DEB` in a Release build:
# kestrova_<version>_<architecture>.deb, installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kestrova)
set(CPACK_PACKAGE_CONTACT "${KESTROVA_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku game with wooden pieces that makes its own puzzles")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KESTROVA_WEBSITE})
# CPack puts the summary in front as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kestrova makes its own puzzles: a board size from 4x4 to 9x9, a level from
Easy to Diabolic and a puzzle number always give the same puzzle. Drag
numbered pieces onto the board, keep pencil marks, call on aids when stuck,
play against the clock, save a game and print pages of puzzles.
.
The package also holds kestrova-engine, the puzzle engine from the command
line.")
# Libraries from the executables (dpkg-shlibdeps); besides them the Qt platform plugins, without
# which no window opens, and the face that stands in for the labels' "Arial".
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
