#!/usr/bin/env bash
# build_libraries.sh: SDL2, FreeType, SDL2_ttf and SDL2_mixer from third_party/, built with
# emcmake (emscripten's own ports download their sources, which this build must not need).
#   bash scripts/web/build_libraries.sh SOURCE_ROOT BUILD_FOLDER PREFIX
# SOURCE_ROOT holds SDL2/, freetype/, SDL2_ttf/ and SDL2_mixer/; PREFIX receives lib/ and
# include/. A library already installed in PREFIX with the same flags is not built again.
set -euo pipefail

sources="$(realpath "$1")"
work="$(realpath -m "$2")"
prefix="$(realpath -m "$3")"
jobs="$(nproc)"
# emcc's optimiser needs the acorn module, which Debian keeps outside Node's own path.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# The flags every library shares with the game: a change rebuilds them all.
flags="-O2"
stamp="$prefix/.flags"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" != "$flags" ]; then rm -rf "$prefix" "$work"; fi
mkdir -p "$prefix" "$work"
echo "$flags" >"$stamp"

configure_and_install() {
  local name="$1" source="$2"
  shift 2
  [ -f "$prefix/.done-$name" ] && return 0
  echo "Building $name for the browser"
  emcmake cmake -S "$source" -B "$work/$name" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log" 2>&1 ||
    { cat "$work/$name.configure.log" >&2; return 1; }
  cmake --build "$work/$name" -j "$jobs" >"$work/$name.build.log" 2>&1 ||
    { tail -50 "$work/$name.build.log" >&2; return 1; }
  cmake --install "$work/$name" >/dev/null
  touch "$prefix/.done-$name"
}

# No threads: the page then needs no cross-origin isolation headers from its server.
configure_and_install SDL2 "$sources/SDL2" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
configure_and_install freetype "$sources/freetype" \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# SDL2's and FreeType's files are named by path: a bare -lSDL2 would send emcc to its port.
configure_and_install SDL2_ttf "$sources/SDL2_ttf" \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
configure_and_install SDL2_mixer "$sources/SDL2_mixer" \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_INSTALL=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
