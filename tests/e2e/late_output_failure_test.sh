#!/usr/bin/env bash
# late_output_failure_test.sh: a final dump whose folder was writable at the start but is gone
# when the window closes is a failure: played and watched, the program says so on standard
# error and ends with status 1, and the recording beside it is kept all the same.
#   late_output_failure_test.sh <path to frostvale>
set -euo pipefail

program="$(realpath "$1")"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb_display.sh"
source "$here/game_process.sh"
source "$here/screen_regions.sh"
width=1280
height=1024
start_xvfb "$width" "$height"
set_regions "$width" "$height"
make_workdir "$(dirname "$program")/dat"
trap 'stop_all; remove_workdir' EXIT
printf 'seed 3\nat 600000 dump\n' >"$workdir/long.replay"

playing() { intro_drawn "$workdir/shot.ppm"; }
watching() { xdotool search --name '^Frostvale: replay' >/dev/null 2>&1; }

# Starts the program with a dump in a folder of its own, removes that folder once the window
# is ready for keys, ends the program with Esc and checks the end.
check_lost_dump() {
  local what="$1" ready="$2"
  shift 2
  mkdir "$workdir/gone"
  start_game SDL_AUDIODRIVER=dummy "$@" --dump-on-exit "$workdir/gone/final.dump"
  wait_until 60 "$ready" || fail "$what: the window did not come"
  rm -r "$workdir/gone"
  xdotool key Escape
  wait_for_exit 60
  [ "$status" -eq 1 ] || fail "$what: a lost final dump ended with status $status"
  grep -q "^frostvale: cannot keep the final dump in $workdir/gone/final.dump: " "$workdir/log" ||
    fail "$what: standard error does not say the dump was lost"
  echo "$what: the lost dump ended with status 1"
}

check_lost_dump "played" playing --record "$workdir/kept.replay"
[ -s "$workdir/kept.replay" ] || fail "the recording beside the lost dump was not kept"
check_lost_dump "watched" watching --watch "$workdir/long.replay"
echo "PASS"
