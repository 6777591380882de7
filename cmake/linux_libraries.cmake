# linux_libraries.cmake: Debian's packages, found through pkg-config. SDL_ttf and SDL_mixer are
# opened by name at run time, so only their headers are used at build time.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

add_library(Frost::SDL2 INTERFACE IMPORTED GLOBAL)
target_link_libraries(Frost::SDL2 INTERFACE PkgConfig::SDL2)
add_library(Frost::SDL2main INTERFACE IMPORTED GLOBAL)
# Frost::SDL2_ttf and Frost::SDL2_mixer: the libraries as the program uses them, their headers
# alone here.
add_library(Frost::SDL2_ttf INTERFACE IMPORTED GLOBAL)
target_include_directories(Frost::SDL2_ttf INTERFACE
  "$<TARGET_PROPERTY:PkgConfig::SDL2_TTF,INTERFACE_INCLUDE_DIRECTORIES>")
add_library(Frost::SDL2_mixer INTERFACE IMPORTED GLOBAL)
target_include_directories(Frost::SDL2_mixer INTERFACE
  "$<TARGET_PROPERTY:PkgConfig::SDL2_MIXER,INTERFACE_INCLUDE_DIRECTORIES>")
set(FROST_RUNTIME_DLLS "")
