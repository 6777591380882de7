#!/usr/bin/env bash
# start_window_test.sh: starts the real program under Xvfb, checks that its window is mapped
# borderless at the display's full size, then ends it with Esc.
#   start_window_test.sh <path to frostvale> [screenshot.png]
set -euo pipefail

program="$(realpath "$1")"
shot="${2:-}"
width=1280
height=1024

here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb_display.sh"
source "$here/game_process.sh"
start_xvfb "$width" "$height"
# A folder of the test's own, with a link to dat/: a table left in build/ stays out of it.
make_workdir "$(dirname "$program")/dat"
trap 'stop_all; remove_workdir' EXIT

# No sound device here: the dummy driver plays in real time and discards the output.
start_game SDL_AUDIODRIVER=dummy
wait_for_window "$width" "$height"
echo "window $wid: ${width}x${height}, mapped"
# Borderless: the window manager-free X server shows no frame, so the client area is the
# whole window and it starts at the display's corner.
x="$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")"
y="$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")"
[ "$x" = "0" ] && [ "$y" = "0" ] || { echo "window at $x,$y instead of the corner"; exit 1; }

if [ -n "$shot" ]; then
  sleep 0.5
  import -window root "$shot" 2>/dev/null || echo "(no screenshot: ImageMagick missing)"
fi

# Esc on the intro screen ends the program, through a real key press on the window.
xdotool key Escape
wait_for_exit 30
echo "program ended with status $status"
[ "$status" -eq 0 ] || { cat "$workdir/log"; exit 1; }
