# Names and places of everything the picture tool draws; shared by the tool's build rule,
# the embedding in assets/ and the picture tests.

# The owners of the 24 stored pictures, then the icon.
set(FROST_PICTURE_NAMES
  Imageback Img0 imggameback Imagescore imgcloudbonus Imagehighscore
  ImgS ImgC ImgB Imgsmallblock IMGHV IMGUN
  b0 b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11
  Icon)
set(FROST_PICTURE_DIR "${FROST_GENERATED_DIR}/pictures")
set(FROST_PICTURE_FILES "")
foreach(name IN LISTS FROST_PICTURE_NAMES)
  list(APPEND FROST_PICTURE_FILES "${FROST_PICTURE_DIR}/${name}.bmp")
endforeach()

# Theme pictures live in the data folder beside the program, not inside it.
set(FROST_THEME_PICTURE_FILES "")
foreach(number 2 5 6 7 8 9)
  list(APPEND FROST_THEME_PICTURE_FILES "${FROST_DAT_DIR}/Intro${number}.bmp")
endforeach()

# The icon again, as a PNG for desktop launchers.
set(FROST_ICON_PNG "${PROJECT_BINARY_DIR}/frostvale.png")

# The launcher icon at every size a desktop theme asks for, laid out as the hicolor theme is.
set(FROST_ICON_THEME_DIR "${PROJECT_BINARY_DIR}/icons/hicolor")
set(FROST_LAUNCHER_ICON_SIZES 32 64 128 256)
set(FROST_LAUNCHER_ICON_FILES "")
foreach(size IN LISTS FROST_LAUNCHER_ICON_SIZES)
  list(APPEND FROST_LAUNCHER_ICON_FILES "${FROST_ICON_THEME_DIR}/${size}x${size}/apps/frostvale.png")
endforeach()
