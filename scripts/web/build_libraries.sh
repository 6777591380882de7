#!/usr/bin/env bash
# build_libraries.sh: SDL2, FreeType, SDL2_ttf and SDL2_mixer from third_party/, built with
# emcmake (emscripten's own ports download their sources, which this build must not need), by
# the function the Windows build uses too (cmake/vendored_libraries.cmake).
#   bash scripts/web/build_libraries.sh SOURCE_ROOT BUILD_FOLDER PREFIX
# SOURCE_ROOT holds SDL2/, freetype/, SDL2_ttf/ and SDL2_mixer/; PREFIX receives lib/ and
# include/. A library already installed in PREFIX with the same flags is not built again.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# emcc's optimiser needs the acorn module, which Debian keeps outside Node's own path.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
exec cmake -DFROST_SOURCES="$(realpath "$1")" -DFROST_WORK="$(realpath -m "$2")" -DFROST_PREFIX="$(realpath -m "$3")" \
  -P "$root/scripts/web/build_libraries.cmake"
