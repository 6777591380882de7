#!/usr/bin/env bash
# screenshot.sh: the README's picture of the game, taken from the real program under Xvfb with
# real key presses: a game a few seconds after F1, paused, the playfield and the information
# panel cut out of the screen.
#   bash docs/screenshot.sh <path to frostvale> [picture.png]   writes docs/frostvale.png unless told
#   bash docs/screenshot.sh --check <path to frostvale>         takes a fresh one and holds it
#                                                               loosely against docs/frostvale.png
# Each game starts on random bottom rows, so two pictures never match pixel for pixel: the
# check compares the colours of the panels, which the game's pictures fix.
set -euo pipefail

check=""
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
program="$(realpath "$1")"
docs="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
here="$docs/../tests/e2e"
source "$here/xvfb_display.sh"
source "$here/game_process.sh"
source "$here/screen_regions.sh"

width=1280
height=1024
start_xvfb "$width" "$height"
trap 'stop_all; remove_workdir' EXIT
set_regions "$width" "$height"
make_workdir "$(dirname "$program")/dat"
if [ -n "$check" ]; then out="$workdir/fresh.png"; else out="${2:-$docs/frostvale.png}"; fi

start_game SDL_AUDIODRIVER=dummy
wait_for_window "$width" "$height"
wait_until 30 intro_drawn "$workdir/intro.ppm" || fail "the intro never showed"

# The bonus snowballs come first; a few seconds later the first pieces have landed on the
# bottom rows and the next one is on its way.
xdotool key F1
piece_in_flight() { take_shot "$workdir/game.ppm" && [ "$(falling_box "$workdir/game.ppm")" != none ]; }
sleep 6
wait_until 20 piece_in_flight || fail "no piece came down"
xdotool key p
sleep 0.5
take_shot "$workdir/game.ppm"

# The game's backdrop with the panels on it, at half size: the black around it is the
# display's, not the game's.
convert "$workdir/game.ppm" -crop "$intro_panel" +repage -resize 50% "$out"
xdotool key Escape Escape
wait_for_exit 30

[ -n "$check" ] || { echo "wrote $out"; exit 0; }

# The same panels in the fresh picture and the kept one: each region's mean colour within
# a fifth of the range, channel by channel. Regions in the picture's own pixels: the screen's
# less the backdrop's corner, halved.
size="$(identify -format '%wx%h' "$out")"
[ "$size" = "$(identify -format '%wx%h' "$docs/frostvale.png")" ] ||
  fail "the fresh picture is $size, docs/frostvale.png is not"
backdrop_left=$((width / 2 - 640))
backdrop_top=$((height / 2 - 384))
region() { echo "$(($1 / 2))x$(($2 / 2))+$((($3 - backdrop_left) / 2))+$((($4 - backdrop_top) / 2))"; }
declare -A regions=(
  [backdrop]="$(region 1280 100 "$backdrop_left" "$backdrop_top")"
  [information panel]="$(region 300 600 "$info_left" "$info_top")"
  [top rows of the playfield]="$(region 440 200 "$field_left" "$field_top")"
  [bottom rows of the playfield]="$(region 440 100 "$field_left" $((field_top + 460)))"
)
for name in "${!regions[@]}"; do
  read -r r1 g1 b1 <<<"$(mean_colour "$out" "${regions[$name]}")"
  read -r r2 g2 b2 <<<"$(mean_colour "$docs/frostvale.png" "${regions[$name]}")"
  echo "$name: $r1 $g1 $b1 (kept: $r2 $g2 $b2)"
  for d in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do
    [ "${d#-}" -le 51 ] || fail "the $name does not have the colours of docs/frostvale.png"
  done
done
echo "the fresh picture has the colours of docs/frostvale.png"
