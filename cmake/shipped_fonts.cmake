# shipped_fonts.cmake: the font files the Windows build carries in fonts\ (platform/sdl/shipped_fonts.h
# names them), taken from the Debian font packages the Linux build draws with, with their
# licence texts.
set(FROST_SHIPPED_FONT_FILES
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
  /usr/share/fonts/opentype/comic-neue/ComicNeue-BoldItalic.otf
  /usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf
  /usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf)
foreach(font IN LISTS FROST_SHIPPED_FONT_FILES)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: install the font packages of scripts/packages.txt")
  endif()
endforeach()
set(FROST_SHIPPED_FONT_LICENCES "${PROJECT_BINARY_DIR}/font-licences")
# Debian's copyright files hold each package's licence text in full.
foreach(package fonts-liberation2 fonts-comic-neue fonts-urw-base35)
  configure_file("/usr/share/doc/${package}/copyright" "${FROST_SHIPPED_FONT_LICENCES}/${package}.txt" COPYONLY)
endforeach()
set(FROST_SHIPPED_FONT_LICENCES
  "${FROST_SHIPPED_FONT_LICENCES}/fonts-liberation2.txt"
  "${FROST_SHIPPED_FONT_LICENCES}/fonts-comic-neue.txt"
  "${FROST_SHIPPED_FONT_LICENCES}/fonts-urw-base35.txt")
# The build folder plays like the unpacked zip: fonts\ beside frostvale.exe.
file(COPY ${FROST_SHIPPED_FONT_FILES} DESTINATION "${PROJECT_BINARY_DIR}/fonts")
