# web_data.cmake: the pictures and sounds the desktop build's tools made, for the page. The
# tools draw with Cairo and synthesise on the host; as WebAssembly they could not run here.
if(NOT EXISTS "${FROST_HOST_BUILD}/dat/skyvane2.sdl")
  message(FATAL_ERROR "No desktop build with its data in FROST_HOST_BUILD (\"${FROST_HOST_BUILD}\")")
endif()
# The embedded pictures and sounds are read where the tools left them.
set(FROST_GENERATED_DIR "${FROST_HOST_BUILD}/generated")
include(${PROJECT_SOURCE_DIR}/tools/pictures/picture_list.cmake)

set(frost_host_dat_files ${FROST_THEME_PICTURE_FILES} "${FROST_DAT_DIR}/skyvane2.sdl")
list(TRANSFORM frost_host_dat_files REPLACE "^${FROST_DAT_DIR}" "${FROST_HOST_BUILD}/dat")
add_custom_command(
  OUTPUT ${FROST_THEME_PICTURE_FILES} "${FROST_DAT_DIR}/skyvane2.sdl" "${FROST_ICON_PNG}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${frost_host_dat_files} "${FROST_DAT_DIR}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${FROST_HOST_BUILD}/frostvale.png" "${FROST_ICON_PNG}"
  DEPENDS ${frost_host_dat_files} "${FROST_HOST_BUILD}/frostvale.png"
  COMMENT "Copying the desktop build's data for the page"
  VERBATIM)
add_custom_target(frost_pictures_drawn DEPENDS ${FROST_THEME_PICTURE_FILES} "${FROST_ICON_PNG}")
add_custom_target(frost_sound_files DEPENDS "${FROST_DAT_DIR}/skyvane2.sdl")
