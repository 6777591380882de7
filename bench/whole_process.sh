#!/usr/bin/env bash
# whole_process.sh: the real program's figures under Xvfb against minimal SDL2 programs
# measured alternately in the same run, as ratios: start-up (minimal_window), CPU idle and
# in a game (moving_block, a block moved every 100 ms and every 51 ms with silent audio
# open), peak memory at two display sizes, and how late the game clock (TimerSpel) ticks at
# its 350 ms fall and its 51 ms fast drop.
#   cmake --build --preset default --target benchmarks frostvale
#   bash bench/whole_process.sh [build folder] [seconds per CPU figure] [rounds]
set -euo pipefail
build="$(realpath "${1:-build}")"
seconds="${2:-20}"
rounds="${3:-3}"
runs=5
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xvfb_display.sh"
export SDL_AUDIODRIVER=dummy
cd "$build"
scratch="$(mktemp -d)"
floor=""
# start_xvfb sets its own trap; this one replaces it after each start.
clean_up() {
  [ -z "$floor" ] || kill "$floor" 2>/dev/null || true
  stop_all
  rm -rf "$scratch"
}

# Prints "lo-hi" of a column of numbers.
range() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s-%s", lo, hi }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# CPU time of every thread of the process (the audio thread included), in nanoseconds: the
# clock ticks of /proc/PID/stat count 10 ms at a time, too coarse for half a percent.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%d", t }'; }
cpu_share() {  # pid seconds: share of one core over that time
  local before after
  before=$(cpu_ns "$1")
  sleep "$2"
  after=$(cpu_ns "$1")
  awk -v t="$((after - before))" -v s="$2" 'BEGIN { printf "%.3f", 100 * t / 1e9 / s }'
}

# Keys for $1 seconds, one every $2 seconds, in the order given after them.
press_keys() {
  local end=$((SECONDS + $1)) pause="$2" i=0
  shift 2
  local keys=("$@")
  while [ "$SECONDS" -lt "$end" ]; do
    xdotool key "${keys[i % ${#keys[@]}]}"
    i=$((i + 1))
    sleep "$pause"
  done
}

# The game, started afresh: the intro left alone, then a game with a fast drop every 250 ms.
# Appends "idle playing peak_kb" to $1.
game_round() {
  ./frostvale >/dev/null 2>&1 &
  game=$!
  local wid idle playing keys peak
  wid=$(xdotool search --sync --pid "$game" | head -1)
  sleep 3  # start-up is not idle time
  idle=$(cpu_share "$game" "$seconds")
  xdotool windowfocus "$wid" key F1
  sleep 1
  press_keys "$seconds" 0.25 Down &
  keys=$!
  playing=$(cpu_share "$game" "$seconds")
  wait "$keys" || true
  peak=$(awk '/VmHWM/ { print $2 }' "/proc/$game/status")
  kill -TERM "$game"
  wait "$game" || true
  game=""
  echo "$idle $playing $peak" >>"$1"
}

floor_share() {  # interval_ms: CPU share of the moving block at that pace
  ./moving_block "$1" &
  floor=$!
  xdotool search --sync --pid "$floor" >/dev/null
  sleep 3
  cpu_share "$floor" "$seconds"
  kill -TERM "$floor"
  wait "$floor" || true
  floor=""
}

start_xvfb 1280 1024
trap clean_up EXIT
: >"$scratch/probe-minimal" ; : >"$scratch/probe-game"
for _ in $(seq "$runs"); do  # alternately, so both meet the same load
  ./window_probe 1.5 ./minimal_window >>"$scratch/probe-minimal"
  ./window_probe 1.5 ./frostvale >>"$scratch/probe-game"
done
echo "start-up, $runs runs each, alternately (ms from fork; first frame read at the display's centre):"
for figure in mapped_ms:"window mapped" first_frame_ms:"first full frame"; do
  name=${figure%%:*}
  game_ms=$(field "$name" <"$scratch/probe-game" | median)
  floor_ms=$(field "$name" <"$scratch/probe-minimal" | median)
  printf '  %s: game %s (median %s), floor %s (median %s): %sx\n' "${figure#*:}" \
    "$(field "$name" <"$scratch/probe-game" | range)" "$game_ms" \
    "$(field "$name" <"$scratch/probe-minimal" | range)" "$floor_ms" "$(ratio "$game_ms" "$floor_ms")"
done
echo "  game window size when mapped: $(field map_size <"$scratch/probe-game" | sort -u | tr '\n' ' ')(display 1280x1024)"

echo "CPU, share of one core over ${seconds} s, whole process; $rounds rounds, game and floors alternately:"
: >"$scratch/game" ; : >"$scratch/floor"
for round in $(seq "$rounds"); do
  game_round "$scratch/game"
  echo "$(floor_share 100) $(floor_share 51)" >>"$scratch/floor"
  read -r idle playing _ < <(tail -1 "$scratch/game")
  read -r idle_floor playing_floor < <(tail -1 "$scratch/floor")
  printf '  round %d: idle intro %s %% vs floor (a block every 100 ms) %s %% = %sx; game, Down every 250 ms, %s %% vs floor (every 51 ms) %s %% = %sx\n' \
    "$round" "$idle" "$idle_floor" "$(ratio "$idle" "$idle_floor")" "$playing" "$playing_floor" "$(ratio "$playing" "$playing_floor")"
  ratio "$idle" "$idle_floor" >>"$scratch/idle-ratio"; echo >>"$scratch/idle-ratio"
  ratio "$playing" "$playing_floor" >>"$scratch/play-ratio"; echo >>"$scratch/play-ratio"
done
echo "  idle intro: $(range <"$scratch/idle-ratio")x the floor (target <= 1.25x)"
echo "  running game: $(range <"$scratch/play-ratio")x the floor (target <= 1.25x)"
awk '{ printf "%.1f\n", $3 / 1024 }' "$scratch/game" | range | awk '{ printf "peak resident memory (VmHWM, intro then a game) at 1280x1024: %s MB (target <= 40 MB)\n", $1 }'

# The game clock's lateness, from a longer game: a 350 ms clock ticks only three times a second.
ticks="$scratch/ticks"
: >"$ticks"
FROSTVALE_TICK_LOG="$ticks" ./frostvale >/dev/null 2>&1 &
game=$!
wid=$(xdotool search --sync --pid "$game" | head -1)
sleep 2
xdotool windowfocus "$wid" key F1
press_keys "$((3 * seconds))" 0.25 Left Right Up Left Down Right Up Right
kill -TERM "$game"
wait "$game" || true
game=""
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
stop_all

# The same intro and game on a larger display: every window-sized surface grows with it.
start_xvfb 1920 1080
trap clean_up EXIT
: >"$scratch/game-large"
seconds=5 game_round "$scratch/game-large"
awk '{ printf "peak resident memory (VmHWM, intro then a game) at 1920x1080: %.1f MB (target <= 45 MB)\n", $3 / 1024 }' \
  "$scratch/game-large"
