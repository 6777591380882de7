# vendored_libraries.cmake: SDL2, FreeType, SDL2_ttf and SDL2_mixer compiled from third_party/
# for a cross build, with the options both cross builds share in one place. The Windows build
# calls it when its build folder is first configured (cmake/windows_libraries.cmake), the
# browser's from scripts/web/build_libraries.sh (in CMake's script mode, before its
# configuration, which needs the libraries installed).
#
#   frost_build_vendored_libraries(PREFIX dir WORK dir LINKAGE SHARED|STATIC
#     [SETTINGS text] [LAUNCHER command...] [ARGS -Dx=y...] [SDL2_ARGS -Dx=y...])
# PREFIX receives lib/, include/ and bin/; WORK holds each library's build folder and logs.
# SHARED: SDL2, SDL2_ttf and SDL2_mixer as DLLs, FreeType linked into SDL2_ttf; STATIC: four
# archives. LAUNCHER runs each configuration (emcmake); ARGS go to every library's, SDL2_ARGS
# to SDL2's alone. A library already installed in PREFIX is not built again, unless SETTINGS
# differ from those it was built with: then all four are.
cmake_path(SET frost_vendored_sources NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../third_party")

function(frost_build_vendored_libraries)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "PREFIX;WORK;LINKAGE;SETTINGS" "LAUNCHER;ARGS;SDL2_ARGS")
  set(prefix "${arg_PREFIX}")
  set(work "${arg_WORK}")
  if(DEFINED arg_SETTINGS)
    set(stamp "${prefix}/.flags")
    if(EXISTS "${stamp}")
      file(READ "${stamp}" built_with)
      if(NOT built_with STREQUAL "${arg_SETTINGS}")
        file(REMOVE_RECURSE "${prefix}" "${work}")
      endif()
    endif()
    file(MAKE_DIRECTORY "${prefix}")
    file(WRITE "${stamp}" "${arg_SETTINGS}")
  endif()
  file(MAKE_DIRECTORY "${prefix}" "${work}")

  if(arg_LINKAGE STREQUAL "SHARED")
    set(sdl_linkage -DSDL_SHARED=ON -DSDL_STATIC=OFF)
    set(library_linkage -DBUILD_SHARED_LIBS=ON)
  elseif(arg_LINKAGE STREQUAL "STATIC")
    set(sdl_linkage -DBUILD_SHARED_LIBS=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON)
    set(library_linkage -DBUILD_SHARED_LIBS=OFF)
  else()
    message(FATAL_ERROR "frost_build_vendored_libraries: LINKAGE is SHARED or STATIC, not \"${arg_LINKAGE}\"")
  endif()
  set(common -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=${prefix}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DSDL2_DIR=${prefix}/lib/cmake/SDL2" ${arg_ARGS})
  set(freetype_include "${prefix}/include/freetype2")

  # FreeType needs none of the compressed or PNG glyphs, nor HarfBuzz's shaping.
  set(freetype_options -DBUILD_SHARED_LIBS=OFF
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
    -DFT_DISABLE_BROTLI=ON)
  # SDL2's and FreeType's files are named by path: the browser's compiler would otherwise reach
  # for its own port, which downloads its sources.
  set(ttf_options ${library_linkage} -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
    "-DFREETYPE_LIBRARY=${prefix}/lib/libfreetype.a"
    "-DFREETYPE_INCLUDE_DIRS=${freetype_include}"
    "-DFREETYPE_INCLUDE_DIR_ft2build=${freetype_include}"
    "-DFREETYPE_INCLUDE_DIR_freetype2=${freetype_include}")
  # The game's sounds are WAV only.
  set(mixer_options ${library_linkage} -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF
    -DSDL2MIXER_INSTALL=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
    -DSDL2MIXER_WAVPACK=OFF)

  frost_build_vendored_library(SDL2 ${sdl_linkage} -DSDL_TEST=OFF ${arg_SDL2_ARGS})
  frost_build_vendored_library(freetype ${freetype_options})
  frost_build_vendored_library(SDL2_ttf ${ttf_options})
  frost_build_vendored_library(SDL2_mixer ${mixer_options})
endfunction()

# One library, configured with `common` and the options given, built and installed; the
# variables of frost_build_vendored_libraries are seen here.
function(frost_build_vendored_library name)
  set(done "${prefix}/.done-${name}")
  if(EXISTS "${done}")
    return()
  endif()
  message(STATUS "Building ${name} from third_party/${name} (once per build folder)")
  set(folder "${work}/${name}")
  execute_process(
    COMMAND ${arg_LAUNCHER} "${CMAKE_COMMAND}" -S "${frost_vendored_sources}/${name}"
            -B "${folder}" ${common} ${ARGN}
    OUTPUT_FILE "${folder}.configure.log" ERROR_FILE "${folder}.configure.log"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Configuring ${name} failed: see ${folder}.configure.log")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${folder}" --target install
    OUTPUT_FILE "${folder}.build.log" ERROR_FILE "${folder}.build.log"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Building ${name} failed: see ${folder}.build.log")
  endif()
  file(TOUCH "${done}")
endfunction()
