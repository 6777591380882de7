#!/usr/bin/env bash
# page_figures.sh: the page's figures (bench/web/page_figures.js) and, in the same run, the
# desktop build's CPU share on its idle intro under Xvfb, the reference for the page's.
#   bash bench/web/page_figures.sh [desktop build] [browser build] [runs] [seconds]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(realpath "${1:-build}")"
web="$(realpath "${2:-build-web}")"
runs="${3:-5}"
seconds="${4:-20}"
source "$here/../../tests/e2e/xvfb_display.sh"
start_xvfb 1280 800
export SDL_AUDIODRIVER=dummy

# Every thread's nanoseconds, the audio thread included.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%d", t }'; }
scratch=$(mktemp -d)
ln -s "$build/dat" "$scratch/dat"
(cd "$scratch" && exec "$build/frostvale") >/dev/null 2>&1 &
game=$!
sleep 3  # start-up is not idle time
before=$(cpu_ns "$game")
sleep "$seconds"
after=$(cpu_ns "$game")
kill "$game"
wait "$game" 2>/dev/null || true
game=""
rm -rf "$scratch"
awk -v t="$((after - before))" -v s="$seconds" \
  'BEGIN { printf "desktop build, idle intro with its music, over %d s: %.2f %% of a core\n", s, 100 * t / 1e9 / s }'
node "$here/page_figures.js" "$web" "$runs" "$seconds"
