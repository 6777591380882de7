#!/usr/bin/env bash
# intro_music_test.sh: starts the real program under Xvfb with SDL's disk audio driver and
# measures that the intro music is heard; then starts it with no usable audio device, and
# without its sound library, and checks that it ends cleanly with a readable message.
#   intro_music_test.sh <path to frostvale>
set -euo pipefail

program="$(realpath "$1")"
workdir="$(dirname "$program")"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_display.sh"
start_xvfb 1280 1024

out="$(mktemp -d)"
(cd "$workdir" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/mix.raw" exec "$program") \
  >"$out/log" 2>&1 &
game=$!
sleep 4
# SDL turns SIGTERM into a quit request, as for a desktop close: the program ends cleanly.
kill -TERM "$game"
wait "$game" || { echo "the program failed:"; cat "$out/log"; exit 1; }
game=""

bytes=$(stat -c %s "$out/mix.raw")
echo "mixed output: $bytes bytes"
# 16-bit stereo at 44,100 Hz: at least two seconds of it.
[ "$bytes" -gt $((2 * 44100 * 4)) ] || { echo "too little audio was mixed"; exit 1; }
stats="$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/mix.raw" -n trim 1 stat 2>&1)"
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

# No sound library: the message, OK, and the program ends.
mkdir -p "$out/empty"
cp "$program" "$out/empty/frostvale"
(cd "$out/empty" && SDL_AUDIODRIVER=dummy exec ./frostvale) >"$out/log" 2>&1 &
game=$!
# Press Enter until the box has gone and the program with it: a slow machine may take a
# while to show the box, and an Enter before it does nothing.
presses=0
for _ in $(seq 1 40); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.5
  xdotool key Return 2>/dev/null || true
  presses=$((presses + 1))
done
if kill -0 "$game" 2>/dev/null; then echo "the program did not end after OK"; exit 1; fi
wait "$game" && status=0 || status=$?
game=""
echo "without the sound library the program ended with status $status ($presses Enter presses)"
[ "$status" -eq 0 ] || { cat "$out/log"; exit 1; }
rm -rf "$out"
