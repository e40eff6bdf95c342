# Where `cmake --install` (and `make install PREFIX=...`, `make package`) puts the game:
#   bin/halvane, bin/halvane-server, bin/halvane-sim
#   share/halvane/content/        server content, client design assets, the rendered music and
#                                 sound, and the pictures (twemoji/) the game draws
#   share/applications/halvane.desktop, share/icons/hicolor/scalable/apps/halvane.svg
# The programs find share/halvane/content from their own folder, so an installed game runs from
# any working folder.
include(GNUInstallDirs)

set(HALVANE_SHARE ${CMAKE_INSTALL_DATADIR}/halvane)
set(HALVANE_TWEMOJI_SOURCE ${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg)

install(TARGETS halvane halvane-server halvane-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${HALVANE_SHARE}/content)
install(DIRECTORY ${HALVANE_GENERATED_RESOURCES}/ DESTINATION ${HALVANE_SHARE}/content/resources)
if(EXISTS ${HALVANE_TWEMOJI_SOURCE})
  install(DIRECTORY ${HALVANE_TWEMOJI_SOURCE}/ DESTINATION ${HALVANE_SHARE}/content/twemoji)
  install(FILES ${HALVANE_TWEMOJI_SOURCE}/../LICENSE-GRAPHICS ${HALVANE_TWEMOJI_SOURCE}/../license
          DESTINATION ${CMAKE_INSTALL_DOCDIR}/twemoji OPTIONAL)
  # Crossed swords: the game's icon on the desktop.
  install(FILES ${HALVANE_TWEMOJI_SOURCE}/2694.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME halvane.svg)
else()
  message(WARNING "node_modules/@twemoji/svg is missing (scripts/setup installs it): the installed game has no pictures")
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/halvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `make package`: a Debian package of the above. Library dependencies are read off the binaries
# (dpkg-shlibdeps); the fonts are files the game opens by path, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvane)
set(CPACK_PACKAGE_VENDOR "Halvane Heroes")
set(CPACK_PACKAGE_CONTACT "Halvane Heroes developers <dev@halvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait match-3 battle game with its own backend and simulator")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-comic-neue")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
