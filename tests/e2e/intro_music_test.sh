#!/usr/bin/env bash
# intro_music_test.sh: starts the real program under Xvfb with SDL's disk audio driver and
# measures that the intro music is heard; then starts it with no usable audio device and
# checks that it ends cleanly with a readable message. (Without the sound library:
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

# No audio device: a driver that does not exist. Without a display the closing message goes
# to the terminal only (on a desktop it also shows in a box that waits for OK).
set +e
(cd "$workdir" && env -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver \
  timeout 20 "$program") >"$out/log" 2>&1
status=$?
set -e
echo "without audio the program ended with status $status: $(head -c 300 "$out/log")"
[ "$status" -eq 1 ] || { echo "expected a clean exit with status 1"; exit 1; }
grep -qi "audio" "$out/log" || { echo "the message does not say what is missing"; exit 1; }

rm -rf "$out"
