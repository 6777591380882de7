# windows_libraries.cmake: SDL2, FreeType, SDL2_ttf and SDL2_mixer for the Windows cross build,
# compiled from third_party/ once, when the build folder is first configured, and installed
# into it (third-party/). The game links SDL2.dll; SDL2_ttf.dll and SDL2_mixer.dll are opened
# by name at run time, as on Linux, so only their headers are used here. FreeType is linked
# into SDL2_ttf.dll. The DLLs are copied beside the programs, where Windows looks first.
set(FROST_THIRD_PARTY_PREFIX "${PROJECT_BINARY_DIR}/third-party")
set(frost_third_party_work "${PROJECT_BINARY_DIR}/third-party-build")

function(frost_build_third_party name)
  set(stamp "${FROST_THIRD_PARTY_PREFIX}/built-${name}")
  if(EXISTS "${stamp}")
    return()
  endif()
  message(STATUS "Building ${name} from third_party/${name} (once per build folder)")
  set(work "${frost_third_party_work}/${name}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${PROJECT_SOURCE_DIR}/third_party/${name}" -B "${work}" -G Ninja
            "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}"
            -DCMAKE_BUILD_TYPE=Release
            "-DCMAKE_INSTALL_PREFIX=${FROST_THIRD_PARTY_PREFIX}"
            "-DCMAKE_PREFIX_PATH=${FROST_THIRD_PARTY_PREFIX}"
            "-DSDL2_DIR=${FROST_THIRD_PARTY_PREFIX}/lib/cmake/SDL2"
            ${ARGN}
    OUTPUT_FILE "${work}.configure.log" ERROR_FILE "${work}.configure.log"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Configuring ${name} failed: see ${work}.configure.log")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${work}" --target install
    OUTPUT_FILE "${work}.build.log" ERROR_FILE "${work}.build.log"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Building ${name} failed: see ${work}.build.log")
  endif()
  file(TOUCH "${stamp}")
endfunction()

file(MAKE_DIRECTORY "${FROST_THIRD_PARTY_PREFIX}" "${frost_third_party_work}")
frost_build_third_party(SDL2 -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF)
frost_build_third_party(freetype -DBUILD_SHARED_LIBS=OFF
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
  -DFT_DISABLE_BROTLI=ON)
frost_build_third_party(SDL2_ttf -DBUILD_SHARED_LIBS=ON -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  -DSDL2TTF_SAMPLES=OFF
  "-DFREETYPE_LIBRARY=${FROST_THIRD_PARTY_PREFIX}/lib/libfreetype.a"
  "-DFREETYPE_INCLUDE_DIRS=${FROST_THIRD_PARTY_PREFIX}/include/freetype2"
  "-DFREETYPE_INCLUDE_DIR_ft2build=${FROST_THIRD_PARTY_PREFIX}/include/freetype2"
  "-DFREETYPE_INCLUDE_DIR_freetype2=${FROST_THIRD_PARTY_PREFIX}/include/freetype2")
frost_build_third_party(SDL2_mixer -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF)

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
