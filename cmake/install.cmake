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
