#!/usr/bin/env bash
# long_session.sh: whether a long live session stays as small as a short one. The real
# program under Xvfb plays game after game as a player would; its resident memory is read
# after each game, and the figure is the growth from after the second game (when every
# screen has been shown once) to after the last. Two ways to play:
#   drop   F1, Down held until the game ends, a name typed, Enter, OK (the default)
#   moves  F1, then Left, Left, Up, Right, Down, one every 0.5 s for about 15 s, then Esc
#          (a game that ended meanwhile is left with a name and OK instead)
#   cmake --build --preset default --target frostvale
#   bash bench/long_session.sh [build folder] [games, at least 3] [drop|moves]
set -euo pipefail
build="$(realpath "${1:-build}")"
games="${2:-20}"
pattern="${3:-drop}"
[ "$pattern" = drop ] || [ "$pattern" = moves ] || { echo "long_session.sh: no way to play called $pattern"; exit 2; }
[ "$games" -ge 3 ] || { echo "long_session.sh: at least 3 games, not $games"; exit 2; }
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../tests/e2e/xvfb_display.sh"
start_xvfb 1280 1024
export SDL_AUDIODRIVER=dummy
workdir="$(mktemp -d)"
trap 'stop_all; rm -rf "$workdir"' EXIT
ln -s "$build/dat" "$workdir/dat"

# The game clock's log tells when a game ends: TimerSpel stops ticking.
ticks="$workdir/ticks"
: >"$ticks"
(cd "$workdir" && FROSTVALE_TICK_LOG="$ticks" exec "$build/frostvale") >"$workdir/log" 2>&1 &
game=$!
wid=$(xdotool search --sync --name '^Frostvale$' | head -1)
sleep 3  # the sound library and the first frames
xdotool windowfocus "$wid"

alive() { kill -0 "$game" 2>/dev/null || { echo "the program ended:"; cat "$workdir/log"; exit 1; }; }
rss_kb() { awk '/VmRSS/ { print $2 }' "/proc/$game/status"; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
tick_count() { wc -l <"$ticks"; }

printf 'game  seconds  resident MB\n'
printf '%4d  %7d  %11s  (intro)\n' 0 "$SECONDS" "$(mb "$(rss_kb)")"
started=$SECONDS
rss=()
for n in $(seq "$games"); do
  alive
  before=$(tick_count)
  xdotool key F1
  if [ "$pattern" = moves ]; then
    keys=(Left Left Up Right Down)
    for i in $(seq 0 29); do
      xdotool key "${keys[i % 5]}"
      sleep 0.5
    done
    # Still running when the clock goes on ticking (at least every 350 ms).
    count=$(tick_count)
    sleep 1
    if [ "$(tick_count)" -gt "$count" ]; then
      xdotool key Escape
      sleep 1
    else
      xdotool type "Player$n"
      xdotool key Return
      sleep 0.5
      xdotool key Return
      sleep 1
    fi
  else
    xdotool keydown Down
    # Over when the clock has ticked and then stays still for 2 s (it ticks every 51 ms).
    last=-1
    for _ in $(seq 150); do
      sleep 2
      count=$(tick_count)
      [ "$count" -gt "$before" ] && [ "$count" -eq "$last" ] && break
      last=$count
    done
    xdotool keyup Down
    [ "$count" -gt "$before" ] && [ "$count" -eq "$last" ] || { echo "game $n did not end within 300 s"; exit 1; }
    # A result that enters the table takes a name; one that does not leaves OK focused, and
    # the letters go nowhere. Either way two Enters are back on the intro.
    xdotool type "Player$n"
    xdotool key Return
    sleep 0.5
    xdotool key Return
    sleep 1
  fi
  alive
  rss[n]=$(rss_kb)
  printf '%4d  %7d  %11s\n' "$n" "$((SECONDS - started))" "$(mb "${rss[n]}")"
done
peak=$(awk '/VmHWM/ { print $2 }' "/proc/$game/status")
xdotool key Escape
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
game=""

awk -v a="${rss[2]}" -v b="${rss[games]}" -v n="$games" -v t="$((SECONDS - started))" -v p="$peak" 'BEGIN {
  printf "resident memory ('"$pattern"') after game 2: %.1f MB, after game %d (%.1f min of play): %.1f MB, growth %+.2f MB (target within 1 MB)\n",
    a / 1024, n, t / 60, b / 1024, (b - a) / 1024
  printf "peak resident memory (VmHWM): %.1f MB\n", p / 1024
}'
