#!/usr/bin/env bash
# busy_core_start.sh: whether the game starts on a machine too busy to keep its timers: each
# start is pinned to one core shared with ten busy loops, and counts when the intro picture
# is drawn and the program is still running five seconds later (no "Files missing" box, no
# early end).
#   bash bench/busy_core_start.sh [build folder] [starts] [core]
set -euo pipefail
build="$(realpath "${1:-build}")"
starts="${2:-10}"
core="${3:-5}"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../tests/e2e/xvfb_display.sh"
source "$here/../tests/e2e/game_process.sh"
source "$here/../tests/e2e/screen_regions.sh"
program="$build/frostvale"
start_xvfb 1280 1024
set_regions 1280 1024
busy=()
trap 'for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done; stop_all; remove_workdir' EXIT
for _ in $(seq 10); do taskset -c "$core" sh -c 'while :; do :; done' & busy+=($!); done

reached=0
for n in $(seq "$starts"); do
  make_workdir "$build/dat"
  (cd "$workdir" && SDL_AUDIODRIVER=dummy exec taskset -c "$core" "$program") >"$workdir/log" 2>&1 &
  game=$!
  result="did not reach the intro"
  if wait_until 120 intro_drawn "$workdir/shot.ppm"; then
    sleep 5
    if kill -0 "$game" 2>/dev/null; then
      result="reached the intro"
      reached=$((reached + 1))
    else
      result="ended after the intro: $(cat "$workdir/log")"
    fi
  fi
  echo "start $n: $result"
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  remove_workdir
done
echo "$reached of $starts starts on core $core shared with ten busy loops reached the intro"
[ "$reached" -eq "$starts" ]
