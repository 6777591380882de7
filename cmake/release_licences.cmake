# release_licences.cmake: the licences every release carries beside the game, gathered in
# build/licences/: the shipped fonts' (cmake/shipped_fonts.cmake), SDL2's, SDL2_ttf's,
# SDL2_mixer's and FreeType's, and where those sources came from. The Windows zip installs
# the folder; the page's zip packs it.
include(cmake/shipped_fonts.cmake)
set(FROST_LICENCE_DIR "${PROJECT_BINARY_DIR}/licences")
set(frost_licences
  "${PROJECT_SOURCE_DIR}/third_party/SDL2/LICENSE.txt" SDL2.txt
  "${PROJECT_SOURCE_DIR}/third_party/SDL2_ttf/LICENSE.txt" SDL2_ttf.txt
  "${PROJECT_SOURCE_DIR}/third_party/SDL2_mixer/LICENSE.txt" SDL2_mixer.txt
  "${PROJECT_SOURCE_DIR}/third_party/freetype/docs/FTL.TXT" FreeType.txt
  "${PROJECT_SOURCE_DIR}/third_party/README.md" third-party-sources.md)
foreach(licence IN LISTS FROST_SHIPPED_FONT_LICENCES)
  get_filename_component(name "${licence}" NAME)
  list(APPEND frost_licences "${licence}" "${name}")
endforeach()
set(FROST_LICENCE_FILES "")
while(frost_licences)
  list(POP_FRONT frost_licences source name)
  configure_file("${source}" "${FROST_LICENCE_DIR}/${name}" COPYONLY)
  list(APPEND FROST_LICENCE_FILES "licences/${name}")
endwhile()
