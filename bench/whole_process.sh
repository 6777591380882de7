#!/usr/bin/env bash
# whole_process.sh: the real program's figures under Xvfb, side by side with a minimal SDL2
# program measured in the same run: start-up, CPU share idle and in a game, peak memory, and
# how late the game clock (TimerSpel) ticks at its 350 ms fall and its 51 ms fast drop.
#   cmake --build --preset default --target benchmarks frostvale
#   bash bench/whole_process.sh [build folder] [seconds per CPU figure]
set -euo pipefail
build="$(realpath "${1:-build}")"
seconds="${2:-20}"
runs=5
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xvfb_display.sh"
start_xvfb 1280 1024
export SDL_AUDIODRIVER=dummy
cd "$build"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }

for program in minimal_window frostvale; do
  : >"/tmp/probe-$program.$$"
done
for _ in $(seq "$runs"); do  # interleaved, so both meet the same load
  ./window_probe 1.5 ./minimal_window >>"/tmp/probe-minimal_window.$$"
  ./window_probe 1.5 ./frostvale >>"/tmp/probe-frostvale.$$"
done
for program in minimal_window frostvale; do
  eval "${program}_mapped=$(field mapped_ms <"/tmp/probe-$program.$$" | median)"
  eval "${program}_frame=$(field first_frame_ms <"/tmp/probe-$program.$$" | median)"
done
map_size=$(field map_size <"/tmp/probe-frostvale.$$" | sort -u | tr '\n' ' ')
rm -f /tmp/probe-*.$$
echo "start-up, median of $runs runs (ms from fork; first frame read at the display's centre):"
awk -v a="$minimal_window_mapped" -v b="$frostvale_mapped" \
  'BEGIN { printf "  window mapped: minimal SDL2 %.1f, game %.1f = %.2fx (target <= 1.5x)\n", a, b, b / a }'
awk -v a="$minimal_window_frame" -v b="$frostvale_frame" \
  'BEGIN { printf "  first full frame: minimal SDL2 %.1f, game %.1f = %.2fx (target <= 1.25x)\n", a, b, b / a }'
echo "  game window size when mapped: $map_size(display 1280x1024)"

# CPU time of every thread of the process (the audio thread included), in nanoseconds: the
# clock ticks of /proc/PID/stat count 10 ms at a time, too coarse for half a percent.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%d", t }'; }
cpu_share() {  # pid seconds: share of one core over that time
  local before after
  before=$(cpu_ns "$1")
  sleep "$2"
  after=$(cpu_ns "$1")
  awk -v t="$((after - before))" -v s="$2" 'BEGIN { printf "%.2f", 100 * t / 1e9 / s }'
}

# A player's pace: a move, a turn or a fast drop every 250 ms, for $1 seconds.
play_keys() {
  local end=$((SECONDS + $1)) i=0
  local keys=(Left Right Up Left Down Right Up Right)
  while [ "$SECONDS" -lt "$end" ]; do
    xdotool key "${keys[i % ${#keys[@]}]}"
    i=$((i + 1))
    sleep 0.25
    # a game that ended goes back to the intro and starts again
    [ $((i % 40)) -eq 0 ] && xdotool key Return key Escape key F1 || true
  done
}

ticks="/tmp/ticks-frostvale.$$"
: >"$ticks"
export FROSTVALE_TICK_LOG="$ticks"
./frostvale >/dev/null 2>&1 &
game=$!
sleep 2  # start-up is not idle time
idle=$(cpu_share "$game" "$seconds")
wid=$(xdotool search --sync --pid "$game" | head -1)
xdotool windowfocus "$wid" key F1
sleep 1
play_keys "$seconds" &
keys=$!
playing=$(cpu_share "$game" "$seconds")
wait "$keys" || true
# More play for the tick figures alone: a 350 ms clock ticks only three times a second.
play_keys "$((2 * seconds))"
peak=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
kill -TERM "$game"
wait "$game" || true
game=""
echo "CPU, share of one core over ${seconds} s each:"
echo "  idle on the intro (attract pattern and music): ${idle} % (target <= 0.5 %)"
echo "  running game, a key every 250 ms: ${playing} % (target <= 1 %)"
awk -v k="$peak" 'BEGIN { printf "peak resident memory (VmHWM, intro then game): %.1f MB (target <= 50 MB)\n", k / 1024 }'

# Each line: interval (ms) and lateness (us past the due time) of one TimerSpel tick.
for interval in 350 51; do
  awk -v i="$interval" '$1 == i { print $2 }' "$ticks" | sort -n | awk -v i="$interval" '
    { v[NR] = $1; sum += $1 }
    END {
      if (NR == 0) { printf "game clock at %d ms: no ticks logged\n", i; exit }
      p = int(NR * 0.99 + 0.999); if (p < 1) p = 1
      printf "game clock at %d ms, %d ticks: lateness mean %.3f ms, p99 %.3f ms, max %.3f ms (target p99 <= 2 ms)\n",
        i, NR, sum / NR / 1000, v[p] / 1000, v[NR] / 1000
    }'
done
rm -f "$ticks"
