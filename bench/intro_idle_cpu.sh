#!/usr/bin/env bash
# intro_idle_cpu.sh: how much of one core the real program takes while it sits on the intro
# screen, under Xvfb with the dummy audio driver.
#   bash bench/intro_idle_cpu.sh build/frostvale [seconds]
set -euo pipefail
program="$(realpath "$1")"
seconds="${2:-20}"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xvfb_display.sh"
start_xvfb 1280 1024

(cd "$(dirname "$program")" && SDL_AUDIODRIVER=dummy exec "$program") >/dev/null 2>&1 &
game=$!
sleep 2  # start-up is not idle time
ticks_per_second=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$game/stat")
sleep "$seconds"
after=$(awk '{print $14 + $15}' "/proc/$game/stat")
awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$seconds" \
  'BEGIN { printf "intro screen idle: %.2f %% of one core over %d s\n", 100 * t / hz / s, s }'
kill -TERM "$game"
wait "$game" || true
game=""
