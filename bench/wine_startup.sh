#!/usr/bin/env bash
# wine_startup.sh: the Windows game's start-up under Wine and Xvfb, side by side with the same
# minimal SDL2 program cross-built and measured in the same run (window_probe, from the Linux
# build, sees both from the X server's side). The game runs from its unpacked zip, as a player
# starts it; runs follow each other closely, so Wine's server stays up and neither pays for
# Wine's own start.
#   cmake --build --preset default --target window_probe
#   cmake --build --preset windows --target minimal_window package
#   bash bench/wine_startup.sh [linux build] [windows build] [runs]
# Needs WINEPREFIX (a prepared prefix).
set -euo pipefail
linux="$(realpath "${1:-build}")"
windows="$(realpath "${2:-build-windows}")"
runs="${3:-5}"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xvfb_display.sh"
start_xvfb 1280 1024
export SDL_AUDIODRIVER=dummy WINEDEBUG=-all
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$windows"/frostvale-*-win64.zip -d "$scratch"
game=$(ls -d "$scratch"/frostvale-*-win64)/frostvale.exe
cp "$windows/minimal_window.exe" "$windows/SDL2.dll" "$scratch/"
# A Wine still running from before this display would give the programs another screen size.
wineserver -w
wine cmd /c exit >/dev/null 2>&1 || true  # Wine's own start is not measured

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
: >"$scratch/minimal" ; : >"$scratch/game"
for _ in $(seq "$runs"); do  # interleaved, so both meet the same load
  (cd "$scratch" && "$linux/window_probe" 4 wine "$scratch/minimal_window.exe") >>"$scratch/minimal"
  (cd "$scratch" && "$linux/window_probe" 4 wine "$game") >>"$scratch/game"
done
for program in minimal game; do
  eval "${program}_mapped=$(field mapped_ms <"$scratch/$program" | median)"
  eval "${program}_frame=$(field first_frame_ms <"$scratch/$program" | median)"
done
echo "start-up under Wine, median of $runs runs (ms from fork; first frame read at the display's centre):"
awk -v a="$minimal_mapped" -v b="$game_mapped" \
  'BEGIN { printf "  window mapped: minimal SDL2 %.1f, game %.1f = %.2fx\n", a, b, b / a }'
awk -v a="$minimal_frame" -v b="$game_frame" \
  'BEGIN { printf "  first full frame: minimal SDL2 %.1f, game %.1f = %.2fx\n", a, b, b / a }'
echo "  zip: $(stat -c %s "$windows"/frostvale-*-win64.zip) bytes; unpacked: $(du -sb "$(dirname "$game")" | cut -f1) bytes"
