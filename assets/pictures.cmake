# The 24 stored pictures and the icon, drawn at build time by tools/pictures and
# embedded in the program; the theme pictures and the launcher icon stay files.
include(${PROJECT_SOURCE_DIR}/tools/pictures/picture_list.cmake)

frost_embed(frost_pictures
  FUNCTION stored_pictures
  NAMES ${FROST_PICTURE_NAMES}
  FILES ${FROST_PICTURE_FILES}
  DEPENDS frost_pictures_drawn)

# Nothing links the theme pictures or the PNG, so this target makes sure every build
# has them in place, and in the format the theme chooser loads.
string(REPLACE ";" "|" theme_bitmaps "${FROST_THEME_PICTURE_FILES}")
add_custom_target(frost_picture_files ALL
  COMMAND ${CMAKE_COMMAND}
    "-DBITMAPS=${theme_bitmaps}" -DWIDTH=1280 -DHEIGHT=768
    "-DPNG=${FROST_ICON_PNG}"
    -P "${PROJECT_SOURCE_DIR}/tools/pictures/check_picture_files.cmake"
  COMMENT "Checking the theme pictures and the launcher icon"
  VERBATIM)
add_dependencies(frost_picture_files frost_pictures_drawn)
