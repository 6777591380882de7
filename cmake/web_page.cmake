# web_page.cmake: the page (frostvale.html, .js, .wasm and the preloaded .data), the replay
# runner for Node.js, and the zip any static web server can serve.
#
# The game's loop and its modal boxes run as they are: Asyncify lets the waits return to the
# browser and come back. JavaScript-based exceptions, because WebAssembly's own do not mix
# with Asyncify in this emscripten. No threads: the page needs no special server headers.

# The faces platform/sdl/font_faces_web.cpp names, from the Debian font packages.
set(FROST_WEB_FONTS
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
  /usr/share/fonts/opentype/comic-neue/ComicNeue-BoldItalic.otf
  /usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf
  /usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf)
set(frost_web_font_dir "${PROJECT_BINARY_DIR}/fonts")
add_custom_command(
  OUTPUT "${frost_web_font_dir}/.copied"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${frost_web_font_dir}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${FROST_WEB_FONTS} "${frost_web_font_dir}"
  COMMAND ${CMAKE_COMMAND} -E touch "${frost_web_font_dir}/.copied"
  DEPENDS ${FROST_WEB_FONTS}
  COMMENT "Copying the page's fonts"
  VERBATIM)
add_custom_target(frost_web_fonts DEPENDS "${frost_web_font_dir}/.copied")

set(frost_web_dir "${PROJECT_SOURCE_DIR}/platform/web")
configure_file("${frost_web_dir}/frostvale.html" "${PROJECT_BINARY_DIR}/frostvale.html" COPYONLY)

set(frost_asyncify
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144)
set(frost_memory -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864)

# The page. emcc -o .html is broken in this version: the page is our own, the script emcc's.
target_link_options(frostvale PRIVATE
  ${frost_asyncify} ${frost_memory}
  -sENVIRONMENT=web -sEXIT_RUNTIME=1 -lidbfs.js
  # SDL's audio resumes the browser's audio context on the first gesture through these
  # (a file: their dollar signs would not survive the shell that runs the link).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${frost_web_dir}/library_functions.json"
  "-sEXPORTED_RUNTIME_METHODS=['FS']"
  "SHELL:--pre-js ${frost_web_dir}/page.js"
  "SHELL:--pre-js ${frost_web_dir}/persistent_files.js"
  "SHELL:--preload-file ${FROST_DAT_DIR}@/frostvale/dat"
  "SHELL:--preload-file ${frost_web_font_dir}@/fonts"
  "SHELL:--exclude-file ${frost_web_font_dir}/.copied")
set_property(TARGET frostvale APPEND PROPERTY LINK_DEPENDS
  "${frost_web_dir}/page.js" "${frost_web_dir}/persistent_files.js")
add_dependencies(frostvale frost_pictures_drawn frost_sound_files frost_web_fonts)

# The replay runner: the same program for Node.js, on the real file system of the folder it
# is started in (dat/ and the table as in a game).
add_executable(frostvale-replay "${PROJECT_SOURCE_DIR}/app/main.cpp")
get_target_property(frost_game_links frostvale LINK_LIBRARIES)
target_link_libraries(frostvale-replay PRIVATE ${frost_game_links})
target_compile_definitions(frostvale-replay PRIVATE "FROST_VERSION=\"${PROJECT_VERSION}\"")
# Replays run on virtual time and never wait, so no Asyncify: with it, this emscripten's
# fsync looks for an in-memory file system's mount that the real file system does not have.
target_link_options(frostvale-replay PRIVATE ${frost_memory} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# What a static web server serves.
set(frost_web_zip "${PROJECT_BINARY_DIR}/frostvale-${PROJECT_VERSION}-web.zip")
add_custom_command(
  OUTPUT "${frost_web_zip}"
  COMMAND ${CMAKE_COMMAND} -E tar cf "${frost_web_zip}" --format=zip
    frostvale.html frostvale.js frostvale.wasm frostvale.data frostvale.png
  WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
  DEPENDS frostvale "${PROJECT_BINARY_DIR}/frostvale.html"
  COMMENT "Packing frostvale-${PROJECT_VERSION}-web.zip"
  VERBATIM)
add_custom_target(frost_web_zip ALL DEPENDS "${frost_web_zip}")

# The start-up floor the page's figures are measured against (bench/web/page_figures.js):
# SDL2 alone, linked with the page's own flags.
add_executable(minimal_page "${PROJECT_SOURCE_DIR}/bench/web/minimal_page.cpp")
target_link_libraries(minimal_page PRIVATE PkgConfig::SDL2)
target_link_options(minimal_page PRIVATE ${frost_asyncify} ${frost_memory} -sENVIRONMENT=web)
configure_file("${PROJECT_SOURCE_DIR}/bench/web/minimal_page.html" "${PROJECT_BINARY_DIR}/minimal_page.html" COPYONLY)
