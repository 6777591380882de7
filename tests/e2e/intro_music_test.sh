#!/usr/bin/env bash
# intro_music_test.sh: starts the real program under Xvfb with SDL's disk audio driver and
# measures that the intro music is heard; then starts it with no usable audio device and
# checks that the game plays silent and says once why. (Without the sound library:
# missing_library_test.sh.)
#   intro_music_test.sh <path to frostvale>
set -euo pipefail

program="$(realpath "$1")"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb_display.sh"
source "$here/game_process.sh"
source "$here/screen_regions.sh"
start_xvfb 1280 1024
# A folder of the test's own, with a link to dat/: a table left in build/ stays out of it.
make_workdir "$(dirname "$program")/dat"
trap 'stop_all; remove_workdir' EXIT

out="$(mktemp -d)"
(cd "$workdir" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/mix.raw" exec "$program") \
  >"$out/log" 2>&1 &
game=$!
# Three seconds of output mixed, however long the start took on a busy machine.
mixed_enough() { [ "$(stat -c %s "$out/mix.raw" 2>/dev/null || echo 0)" -gt $((3 * 22050 * 4)) ]; }
wait_until 60 mixed_enough || { echo "no three seconds of audio within 60 s:"; cat "$out/log"; exit 1; }
# SDL turns SIGTERM into a quit request, as for a desktop close: the program ends cleanly.
kill -TERM "$game"
wait "$game" || { echo "the program failed:"; cat "$out/log"; exit 1; }
game=""

bytes=$(stat -c %s "$out/mix.raw")
echo "mixed output: $bytes bytes"
# 16-bit stereo at the sounds' own 22,050 Hz: at least two seconds of it.
[ "$bytes" -gt $((2 * 22050 * 4)) ] || { echo "too little audio was mixed"; exit 1; }
stats="$(sox -t raw -r 22050 -e signed -b 16 -c 2 "$out/mix.raw" -n trim 1 stat 2>&1)"
rms="$(awk '/RMS +amplitude/ {print $3}' <<<"$stats")"
peak="$(awk '/Maximum amplitude/ {print $3}' <<<"$stats")"
echo "intro music after the first second: RMS $rms, peak $peak"
awk -v r="$rms" -v p="$peak" 'BEGIN { exit !(r > 0.03 && p < 0.999) }' ||
  { echo "the intro music is not audible, or it clips"; exit 1; }

# No audio device: a driver that does not exist, as on a machine without a sound card. The game
# plays all the same, silent, and says once why: the intro shows, F1 brings a falling piece,
# Esc and Esc end it with status 0.
set_regions 1280 1024
start_game SDL_AUDIODRIVER=no-such-driver
wait_for_window 1280 1024
wait_until 60 intro_drawn "$out/intro.ppm" || fail "without an audio device the intro is not shown"
xdotool key F1
shows_piece() { take_shot "$out/piece.ppm" && [ "$(falling_box "$out/piece.ppm")" != none ]; }
wait_until 10 shows_piece || fail "without an audio device F1 showed no falling piece"
xdotool key Escape
wait_until 10 intro_drawn "$out/intro.ppm" || fail "without an audio device Esc did not return to the intro"
xdotool key Escape
wait_for_exit 20
echo "without audio the program played and ended with status $status: $(head -c 300 "$workdir/log")"
[ "$status" -eq 0 ] || fail "expected status 0 after Esc"
[ "$(wc -l <"$workdir/log")" -eq 1 ] && grep -q '^frostvale: playing without sound: .*audio' "$workdir/log" ||
  fail "standard error does not say once why there is no sound"

rm -rf "$out"
