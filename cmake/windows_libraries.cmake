# windows_libraries.cmake: SDL2, FreeType, SDL2_ttf and SDL2_mixer for the Windows cross build,
# compiled from third_party/ once, when the build folder is first configured, and installed
# into it (third-party/). The game links SDL2.dll; SDL2_ttf.dll and SDL2_mixer.dll are opened
# by name at run time, as on Linux, so only their headers are used here. FreeType is linked
# into SDL2_ttf.dll. The DLLs are copied beside the programs, where Windows looks first.
set(FROST_THIRD_PARTY_PREFIX "${PROJECT_BINARY_DIR}/third-party")
include("${CMAKE_CURRENT_LIST_DIR}/vendored_libraries.cmake")
frost_build_vendored_libraries(PREFIX "${FROST_THIRD_PARTY_PREFIX}" WORK "${PROJECT_BINARY_DIR}/third-party-build"
  LINKAGE SHARED ARGS "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}")

set(frost_sdl_include "${FROST_THIRD_PARTY_PREFIX}/include/SDL2")
add_library(Frost::SDL2 INTERFACE IMPORTED GLOBAL)
target_include_directories(Frost::SDL2 INTERFACE "${frost_sdl_include}")
target_link_libraries(Frost::SDL2 INTERFACE "${FROST_THIRD_PARTY_PREFIX}/lib/libSDL2.dll.a")
# SDL2main gives the window program its WinMain, which hands main its arguments as UTF-8;
# linked only into the game itself. It calls into SDL2.dll, whose import library must come
# after it on the link line again (as a linker input CMake does not fold into the first one).
add_library(Frost::SDL2main INTERFACE IMPORTED GLOBAL)
target_link_libraries(Frost::SDL2main INTERFACE mingw32 "${FROST_THIRD_PARTY_PREFIX}/lib/libSDL2main.a"
  "-Wl,${FROST_THIRD_PARTY_PREFIX}/lib/libSDL2.dll.a")
# SDL_ttf and SDL_mixer as the program uses them: their headers alone, installed beside SDL's own.
add_library(Frost::SDL2_ttf INTERFACE IMPORTED GLOBAL)
target_include_directories(Frost::SDL2_ttf INTERFACE "${frost_sdl_include}")
add_library(Frost::SDL2_mixer INTERFACE IMPORTED GLOBAL)
target_include_directories(Frost::SDL2_mixer INTERFACE "${frost_sdl_include}")

set(FROST_RUNTIME_DLLS
  "${FROST_THIRD_PARTY_PREFIX}/bin/SDL2.dll"
  "${FROST_THIRD_PARTY_PREFIX}/bin/SDL2_ttf.dll"
  "${FROST_THIRD_PARTY_PREFIX}/bin/SDL2_mixer.dll")
file(COPY ${FROST_RUNTIME_DLLS} DESTINATION "${PROJECT_BINARY_DIR}")
