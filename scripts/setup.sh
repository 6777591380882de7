#!/usr/bin/env bash
# setup.sh: installs what is missing on a Debian machine, builds the game, then plays or tests.
#   bash scripts/setup.sh play   build and start the game
#   bash scripts/setup.sh test   build and run every test
set -euo pipefail

mode="${1:-play}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

install_missing() {
  local wanted missing=()
  mapfile -t wanted < <(grep -v '^#' scripts/packages.txt | sed '/^\s*$/d')
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset default >/dev/null
  cmake --build --preset default
}

install_missing
build

case "$mode" in
  play)
    # The game finds dat/ and its high-score file in the working folder: the build folder.
    cd build && exec ./frostvale
    ;;
  test)
    ctest --preset default
    ;;
  *)
    echo "usage: bash scripts/setup.sh [play|test]" >&2
    exit 2
    ;;
esac
