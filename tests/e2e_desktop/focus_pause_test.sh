#!/usr/bin/env bash
# focus_pause_test.sh: the real program under Xvfb: a running game pauses when a second
# window takes the keyboard focus, stays paused when the focus comes back, and goes on after
# P. The screen tells: a falling piece changes it, a paused game leaves it still.
#   focus_pause_test.sh <path to frostvale>
set -euo pipefail

program="$(realpath "$1")"
workdir="$(dirname "$program")"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb_display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/screen_regions.sh"
start_xvfb 1280 1024
set_regions 1280 1024

out="$(mktemp -d)"
home="$out/home"
mkdir -p "$home"
ln -s "$workdir/dat" "$home/dat"
(cd "$home" && SDL_AUDIODRIVER=dummy exec "$program") >"$out/log" 2>&1 &
game=$!
game_window="$(timeout 20 xdotool search --sync --name '^Frostvale$' | head -1)"
# Keys reach the game once its form is drawn, however long that takes on a busy machine.
wait_until 60 intro_drawn "$out/intro.ppm" || { echo "the intro is not shown:"; cat "$out/log"; exit 1; }
xdotool key F1

shot() { xwd -root -silent >"$out/$1.xwd"; }
# Two screenshots some time apart: "moving" or "still".
watch_screen() {
  shot a; sleep "$1"; shot b
  if cmp -s "$out/a.xwd" "$out/b.xwd"; then echo still; else echo moving; fi
}
# A game that runs moves in one look or the next, however late its timers fire.
watch_for_moving() {
  local look
  for look in 1 2 3 4 5; do
    state="$(watch_screen 1)"
    [ "$state" = moving ] && return
  done
}

other=""
cleanup() { [ -n "$other" ] && kill "$other" 2>/dev/null; stop_all; rm -rf "$out"; }
trap cleanup EXIT

xmessage -geometry 200x60+0+0 "another window" &
other=$!
other_window="$(timeout 20 xdotool search --sync --class Xmessage | head -1)"
sleep 0.3
xdotool windowfocus "$game_window"
watch_for_moving
echo "a running game with the focus: $state"
[ "$state" = moving ] || { echo "the game does not seem to run"; exit 1; }

xdotool windowfocus "$other_window"
sleep 0.5
# A pause stops only the game clock: a points pop-up that was under way floats on for up to
# 0.6 s. A game that still runs moves in every look; a paused one is still in a later one.
for _ in 1 2 3; do
  state="$(watch_screen 1.5)"
  [ "$state" = still ] && break
done
echo "after the second window took the focus: $state"
[ "$state" = still ] || { echo "the game did not pause on the focus loss"; exit 1; }

xdotool windowfocus "$game_window"
sleep 0.5
state="$(watch_screen 1.5)"
echo "with the focus back: $state"
[ "$state" = still ] || { echo "the game resumed by itself"; exit 1; }

xdotool key p
watch_for_moving
echo "after P: $state"
[ "$state" = moving ] || { echo "P did not resume the game"; exit 1; }
kill -0 "$game" || { echo "the program ended:"; cat "$out/log"; exit 1; }
