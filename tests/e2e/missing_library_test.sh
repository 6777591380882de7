#!/usr/bin/env bash
# missing_library_test.sh: starts the real program under Xvfb in a folder without dat/ (no
# sound library). Its failed load says "SFX-error. Reinstall!" and, while that box waits,
# the intro's music timer finds no intro music and says "Files missing. Reinstall Skyvane"
# over it. Enter closes each box in turn, and then the program ends with status 0, having
# written nothing.
#   missing_library_test.sh <path to frostvale>
set -euo pipefail

program="$(realpath "$1")"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb_display.sh"
source "$here/game_process.sh"
source "$here/screen_regions.sh"

start_xvfb 1280 1024
trap 'stop_all; remove_workdir' EXIT
workdir="$(mktemp -d)"
cleanup_workdir=1
shot="$workdir/shot.ppm"

# A message box's title bar is the only navy in a band across the middle of the screen (the
# window's own navy shows below the design-size panels): its width tells the box.
title_bar_width() {
  take_shot "$shot"
  local geometry
  geometry="$(convert "$shot" -crop 1280x300+0+362 +repage -fill white -opaque '#000080' \
    -fill black +opaque white -format '%@' info: 2>/dev/null)"
  echo "${geometry%%x*}"
}
box_shown() { bar="$(title_bar_width)" && [ "${bar:-0}" -gt 100 ]; }
other_box_shown() { box_shown && [ "$bar" != "$first_bar" ]; }

# The "Files missing" box, opened by the attract timer 100 ms after the first, comes on top of
# "SFX-error"; the window may show the first one alone for a moment.
start_game SDL_AUDIODRIVER=dummy
wait_until 20 box_shown || fail "no message box appeared without the sound library"
sleep 1
box_shown || fail "the message box went away by itself"
first_bar="$bar"
cp "$shot" "$workdir/first-box.ppm"
xdotool key Return
wait_until 10 other_box_shown || fail "Enter did not uncover a second message box"
echo "message boxes: title bars $first_bar and $bar pixels wide"
# "Files missing. Reinstall Skyvane" is the longer text, so its box is the wider one.
[ "$first_bar" -gt "$bar" ] || fail "the top box is not the wider \"Files missing\" one"
kill -0 "$game" 2>/dev/null || fail "the program ended before the second box was closed"
xdotool key Return
wait_for_exit 10
echo "without the sound library the program ended with status $status"
[ "$status" -eq 0 ] || fail "expected status 0 after OK"
# The session's recording is the one file the program keeps: a start that fails is worth handing over.
[ -z "$(ls -A "$workdir" | grep -v -e '^shot.ppm$' -e '^first-box.ppm$' -e '^log$' -e '^last-session.replay$')" ] ||
  fail "the program wrote into its folder: $(ls -A "$workdir")"
