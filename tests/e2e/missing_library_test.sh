#!/usr/bin/env bash
# missing_library_test.sh: starts the real program under Xvfb in a folder without dat/ (no
# sound library), then in one whose library is cut short. Its failed load says "SFX-error.
# Reinstall!" and, while that box waits, the intro's music timer finds no intro music and says
# "Files missing. Reinstall Skyvane" over it, both on a black window. Enter closes each box in
# turn, and then the program ends with status 1 and one line on standard error naming the file
# and what is wrong with it, having written nothing but its session.
#   missing_library_test.sh <path to frostvale>
set -euo pipefail

program="$(realpath "$1")"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb_display.sh"
source "$here/game_process.sh"
source "$here/screen_regions.sh"

start_xvfb 1280 1024
trap 'stop_all; remove_workdir' EXIT
library="$(dirname "$program")/dat/skyvane2.sdl"
[ -f "$library" ] || { echo "no sound library at $library"; exit 1; }

# A message box's title bar is the only navy in a band across the middle of the screen: its
# width tells the box.
title_bar_width() {
  take_shot "$shot"
  local geometry
  geometry="$(convert "$shot" -crop 1280x300+0+362 +repage -fill white -opaque '#000080' \
    -fill black +opaque white -format '%@' info: 2>/dev/null)"
  echo "${geometry%%x*}"
}
box_shown() { bar="$(title_bar_width)" && [ "${bar:-0}" -gt 100 ]; }
other_box_shown() { box_shown && [ "$bar" != "$first_bar" ]; }
# Above and below the boxes nothing of the form shows: the window is as black as it opened.
black_behind() {
  local region lit
  for region in 1280x362+0+0 1280x362+0+662 500x300+0+362 500x300+780+362; do
    lit="$(bright_pixels "$1" "$region" 3)"
    [ "$lit" -eq 0 ] || { echo "$lit pixels of $region are not black"; return 1; }
  done
}

#   bad_library_case <what> <pattern of the one line expected on standard error>, in the
#   $workdir the caller made
bad_library_case() {
  local what="$1" expected="$2"
  shot="$workdir/shot.ppm"
  # The "Files missing" box, opened by the attract timer 100 ms after the first, comes on top
  # of "SFX-error"; the window may show the first one alone for a moment.
  start_game SDL_AUDIODRIVER=dummy
  wait_until 20 box_shown || fail "no message box appeared with the library $what"
  sleep 1
  box_shown || fail "the message box went away by itself"
  first_bar="$bar"
  cp "$shot" "$workdir/first-box.ppm"
  black_behind "$shot" || fail "the window behind the box is not black (library $what)"
  xdotool key Return
  wait_until 10 other_box_shown || fail "Enter did not uncover a second message box"
  echo "library $what: message boxes with title bars $first_bar and $bar pixels wide, on black"
  # "Files missing. Reinstall Skyvane" is the longer text, so its box is the wider one.
  [ "$first_bar" -gt "$bar" ] || fail "the top box is not the wider \"Files missing\" one"
  black_behind "$shot" || fail "the window behind the second box is not black (library $what)"
  kill -0 "$game" 2>/dev/null || fail "the program ended before the second box was closed"
  xdotool key Return
  wait_for_exit 10
  echo "library $what: the program ended with status $status, saying: $(cat "$workdir/log")"
  [ "$status" -eq 1 ] || fail "expected status 1 after OK"
  [ "$(wc -l <"$workdir/log")" -eq 1 ] && grep -Eq "$expected" "$workdir/log" ||
    fail "standard error does not say just one line like \"$expected\""
  # The session's recording is the one file the program keeps: a start that fails is worth
  # handing over.
  [ -z "$(ls -A "$workdir" | grep -v -e '^shot.ppm$' -e '^first-box.ppm$' -e '^log$' -e '^last-session.replay$' -e '^dat$')" ] ||
    fail "the program wrote into its folder: $(ls -A "$workdir")"
}

workdir="$(mktemp -d)"
cleanup_workdir=1
bad_library_case missing '^frostvale: dat/skyvane2\.sdl: missing$'
remove_workdir

workdir="$(mktemp -d)"
mkdir "$workdir/dat"
# The last kilobyte gone: the file ends inside its last sound, so the size it should have is
# known to the byte.
size="$(stat -c %s "$library")"
head -c $((size - 1000)) "$library" >"$workdir/dat/skyvane2.sdl"
bad_library_case "cut short" \
  "^frostvale: dat/skyvane2\\.sdl: cut short at byte $((size - 1000)) of $size, inside the samples of sound [0-9]+"
