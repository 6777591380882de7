# web_libraries.cmake: SDL2, SDL2_ttf, SDL2_mixer and FreeType as built for the browser by
# scripts/web/build_libraries.sh, under the names the desktop's pkg-config gives them, so the
# rest of the build links them the same way. Each library is named by its file: a bare -lSDL2
# would make emcc reach for its own port, which downloads its sources.
set(FROST_WEB_PREFIX "" CACHE PATH "Where scripts/web/build_libraries.sh installed the libraries")
set(FROST_HOST_BUILD "" CACHE PATH "The desktop build folder whose pictures and sounds the page ships")
if(NOT EXISTS "${FROST_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No SDL2 for the browser in FROST_WEB_PREFIX (\"${FROST_WEB_PREFIX}\"): run bash scripts/setup.sh web")
endif()

function(frost_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${FROST_WEB_PREFIX}/include;${FROST_WEB_PREFIX}/include/SDL2")
  list(TRANSFORM ARGN PREPEND "${FROST_WEB_PREFIX}/lib/")
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

frost_web_library(PkgConfig::SDL2 libSDL2.a)
frost_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a)
frost_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)

# The exceptions of a handler are caught and reported in a modal box whose loop sleeps:
# JavaScript-based exceptions, since WebAssembly's own do not mix with Asyncify here.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The names the rest of the build links by, as on the desktop.
add_library(Frost::SDL2 INTERFACE IMPORTED GLOBAL)
target_link_libraries(Frost::SDL2 INTERFACE PkgConfig::SDL2)
add_library(Frost::SDL2main INTERFACE IMPORTED GLOBAL)
# SDL_ttf and SDL_mixer linked in: the browser opens no library at run time.
add_library(Frost::SDL2_ttf INTERFACE IMPORTED GLOBAL)
target_link_libraries(Frost::SDL2_ttf INTERFACE PkgConfig::SDL2_TTF)
add_library(Frost::SDL2_mixer INTERFACE IMPORTED GLOBAL)
target_link_libraries(Frost::SDL2_mixer INTERFACE PkgConfig::SDL2_MIXER)
set(FROST_RUNTIME_DLLS "")
