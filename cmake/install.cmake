# install.cmake: what `cmake --install build --prefix P` puts where, as a packaged game:
#   P/bin/frostvale                                 the program
#   P/share/frostvale/dat/                          its data (sound library, theme pictures)
#   P/share/applications/frostvale.desktop          the menu entry
#   P/share/icons/hicolor/<N>x<N>/apps/frostvale.png  the icon at 32, 64, 128 and 256
# The installed program plays in a folder of each user's own and finds the data from there
# (app/working_folder.cpp), so nothing here is written to at run time.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/tools/pictures/picture_list.cmake)

install(TARGETS frostvale RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The contents of dat/, whatever the build put there; never a table left in the build folder.
install(DIRECTORY "${FROST_DAT_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/frostvale/dat")
install(FILES "${PROJECT_SOURCE_DIR}/desktop/frostvale.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size IN LISTS FROST_LAUNCHER_ICON_SIZES)
  install(FILES "${FROST_ICON_THEME_DIR}/${size}x${size}/apps/frostvale.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/desktop/org.frostvale.Frostvale.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# cpack (the `package` target): frostvale_VERSION_amd64.deb with what `cmake --install` puts
# in place under /usr, plus the copyright and changelog Debian asks of every package.
set(frost_debian_doc "${PROJECT_BINARY_DIR}/debian-doc")
file(MAKE_DIRECTORY "${frost_debian_doc}")
configure_file("${PROJECT_SOURCE_DIR}/desktop/debian/copyright" "${frost_debian_doc}/copyright" COPYONLY)
add_custom_command(OUTPUT "${frost_debian_doc}/changelog.gz"
  COMMAND gzip -9nc "${PROJECT_SOURCE_DIR}/desktop/debian/changelog" > "${frost_debian_doc}/changelog.gz"
  DEPENDS "${PROJECT_SOURCE_DIR}/desktop/debian/changelog")
add_custom_target(frost_debian_changelog ALL DEPENDS "${frost_debian_doc}/changelog.gz")
add_custom_command(OUTPUT "${frost_debian_doc}/frostvale.6.gz"
  COMMAND gzip -9nc "${PROJECT_SOURCE_DIR}/desktop/frostvale.6" > "${frost_debian_doc}/frostvale.6.gz"
  DEPENDS "${PROJECT_SOURCE_DIR}/desktop/frostvale.6")
add_custom_target(frost_manual_page ALL DEPENDS "${frost_debian_doc}/frostvale.6.gz")
install(FILES "${frost_debian_doc}/frostvale.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${frost_debian_doc}/copyright" "${frost_debian_doc}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/frostvale")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME frostvale)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "winter falling-block puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Frostvale is a single-player falling-block puzzle with a winter-holiday
look: steer and turn the falling pieces so that full rows clear, catch the
bonus snowballs and climb the levels. The best results are kept in a
high-score table.")
set(CPACK_PACKAGE_CONTACT "The Frostvale developers <frostvale@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links are found by dpkg-shlibdeps; SDL_ttf and SDL_mixer are
# opened by name and the fonts are files, so the scan cannot see those.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-ttf-2.0-0 (>= 2.20), libsdl2-mixer-2.0-0 (>= 2.6), fonts-liberation2, fonts-comic-neue, fonts-urw-base35")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/debian_layout.cmake")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")
include(CPack)
