#!/usr/bin/env bash
# recorded_session_test.sh: a live session under Xvfb, played with xdotool as a player would
# (keys with real timing, held keys, a theme picture and the music switch clicked, a focus
# loss, a game to the top with a typed name and OK clicked with the mouse, a second game,
# Esc), played with --record and --dump-on-exit. Then --replay of the recording must end in
# the same final dump byte for byte, without touching the player's table, and --watch at 8x
# must end there too; a session ended by SIGTERM is kept as well. BUSY=1 keeps every core busy
# during the live session, so that its timers fire late.
#   recorded_session_test.sh <path to frostvale>
set -euo pipefail

program="$(realpath "$1")"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb_display.sh"
source "$here/game_process.sh"
source "$here/screen_regions.sh"

width=1280
height=1024
start_xvfb "$width" "$height"
busy_pids=()
stop_busy() { for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done; busy_pids=(); }
release() { [ -n "${held:-}" ] && xdotool keyup "$held"; held=""; }
other=""
cleanup() { release; stop_busy; [ -n "$other" ] && kill "$other" 2>/dev/null; stop_all; remove_workdir; }
trap cleanup EXIT
set_regions "$width" "$height"
make_workdir "$(dirname "$program")/dat"
shots="$workdir/shots"
mkdir -p "$shots"
shot() { last="$shots/$1.ppm"; take_shot "$last"; }
keep() { cp "$last" "$shots/$1.ppm"; echo "$shots/$1.ppm"; }
same_as() { [ "$(differing_pixels "$1" "$2" "$3")" -lt "${4:-50}" ]; }
shows_table() { shot table && ! same_as "$last" "$intro_shot" "$high_title" 5000; }
shows_intro() { shot intro && same_as "$last" "$intro_shot" "$intro_panel" 5000; }
shows_game_over() { shot over && same_as "$last" "$table_shot" "$high_title"; }
shows_ok() { shot ok && same_as "$last" "$table_shot" "$ok_panel"; }
# The OK button and a theme picture, in screen pixels: the window fills the display at scale 1
# and FormResize centres the panels.
ok_x=$((width / 2 - 220 + 142 + 15 + 61))
ok_y=$((height / 2 - 280 + 299 + 7 + 17))
theme_x=$((width / 2 - 640 + 88 + 52))
theme_y=$((height / 2 - 384 + 8 + 52))
music_x=$((14 + 57))
music_y=$((337 + 15))
step() { echo "$(date +%T.%N | cut -c1-12) $*"; }

if [ "${BUSY:-0}" = 1 ]; then
  for _ in $(seq 1 "$(nproc)"); do sh -c 'while :; do :; done' & busy_pids+=($!); done
  step "every core busy: ${#busy_pids[@]} loops"
fi

# --- The live session -----------------------------------------------------------------------
start_game SDL_AUDIODRIVER=dummy --record "$workdir/session.replay" --dump-on-exit "$workdir/live.dump"
wait_for_window "$width" "$height"
wait_until 60 intro_drawn "$shots/first.ppm" || fail "the intro picture is not shown"
shot intro
intro_shot="$(keep intro-ref)"
step "the intro is shown"
xdotool mousemove "$theme_x" "$theme_y" click 1
sleep 0.3
xdotool mousemove "$music_x" "$music_y" click 1
sleep 0.3
xdotool key F2
wait_until 20 shows_table || fail "F2 did not show the high-score panel"
table_shot="$(keep table-ref)"
xdotool key Return
wait_until 20 shows_intro || fail "OK did not close the high-score panel"

step "a first game: steps, a held key, a turn, a fast drop"
xdotool key F1
sleep 1.2
xdotool key Left
sleep 0.25
xdotool key Right Right
sleep 0.4
held=Right; xdotool keydown Right; sleep 0.7; release
xdotool key Up
sleep 0.5
xdotool key Down
sleep 1

step "a focus loss: another window takes the keyboard, the game pauses; P goes on"
game_window="$(xdotool search --name '^Frostvale$' | head -1)"
xmessage -geometry 200x60+0+0 "another window" &
other=$!
other_window="$(timeout 20 xdotool search --sync --class Xmessage | head -1)"
xdotool windowfocus "$other_window"
sleep 1
xdotool windowfocus "$game_window"
sleep 0.5
kill "$other" 2>/dev/null || true
other=""
sleep 0.3
xdotool key p

step "Down held to the top"
held=Down; xdotool keydown Down
wait_until 240 shows_game_over || fail "no game over within 240 s of holding Down"
release
sleep 0.5
xdotool type --delay 120 Zoe
xdotool key Return
wait_until 20 test -f "$workdir/highscr.qwe" || fail "Enter wrote no high-score file"
wait_until 20 shows_ok || fail "the OK button did not come back after Enter"
step "OK clicked with the mouse"
xdotool mousemove "$ok_x" "$ok_y" click 1
wait_until 20 shows_intro || fail "clicking OK did not return to the intro"

step "a second game, left with Esc; Esc on the intro ends the program"
xdotool key F1
sleep 2
xdotool key Right
sleep 0.5
xdotool key Escape
wait_until 20 shows_intro || fail "Esc did not return to the intro"
xdotool key Escape
wait_for_exit 60
stop_busy
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -s "$workdir/session.replay" ] || fail "no recording was written"
[ -s "$workdir/live.dump" ] || fail "no final dump was written"
[ -e "$workdir/last-session.replay" ] && fail "--record also wrote last-session.replay"
grep -q 'Zoe' "$workdir/highscr.qwe" || fail "the table does not hold the typed name"
bytes=$(stat -c %s "$workdir/session.replay")
commands=$(grep -c '^at ' "$workdir/session.replay")
step "recorded: $commands commands, $bytes bytes"

# --- The recording replayed --------------------------------------------------------------------
final_dump() { awk '/^dump at /{buf=""} {buf=buf $0 "\n"} END{printf "%s", buf}' "$1"; }
table_before="$(sha256sum <"$workdir/highscr.qwe")"
(cd "$workdir" && "$program" --replay session.replay) >"$workdir/replayed.out" 2>"$workdir/replayed.err" ||
  fail "the replay of the recording failed: $(cat "$workdir/replayed.err")"
final_dump "$workdir/replayed.out" >"$workdir/replayed.dump"
if ! cmp -s "$workdir/live.dump" "$workdir/replayed.dump"; then
  diff "$workdir/live.dump" "$workdir/replayed.dump" | head -40
  FROST_E2E_KEEP=1
  fail "the replay did not end in the live session's final state"
fi
grep -q '^closed at ' "$workdir/replayed.out" || fail "the replay did not end with the window closed"
[ "$(sha256sum <"$workdir/highscr.qwe")" = "$table_before" ] || fail "the replay changed the player's table"
step "the replay ends in the same final dump"

# --- Watched at 8x ---------------------------------------------------------------------------
start_game SDL_AUDIODRIVER=dummy --watch session.replay --dump-on-exit "$workdir/watched.dump"
watching() { xdotool search --name '^Frostvale: replay' >/dev/null 2>&1; }
wait_until 60 watching ||
  fail "no replay window appeared"
xdotool key Right Right Right
ended() { xdotool search --name 'replay ended' >/dev/null 2>&1; }
wait_until 240 ended || fail "the watched replay did not come to its end"
xdotool key space
wait_for_exit 30
[ "$status" -eq 0 ] || fail "--watch ended with status $status"
cmp -s "$workdir/live.dump" "$workdir/watched.dump" || {
  diff "$workdir/live.dump" "$workdir/watched.dump" | head -40
  FROST_E2E_KEEP=1
  fail "the watched replay did not end in the live session's final state"
}
[ "$(sha256sum <"$workdir/highscr.qwe")" = "$table_before" ] || fail "watching changed the player's table"
step "watched at 8x: the same final dump"

# --- Ended by a signal: the session is kept all the same -------------------------------------
start_game SDL_AUDIODRIVER=dummy
wait_for_window "$width" "$height"
wait_until 60 intro_drawn "$shots/signal.ppm" || fail "the intro picture is not shown"
xdotool key F1
sleep 1
xdotool key Left
sleep 0.3
kill -TERM "$game"
wait_for_exit 30
[ -s "$workdir/last-session.replay" ] || fail "a session ended by SIGTERM was not kept"
(cd "$workdir" && "$program" --replay last-session.replay) >"$workdir/signal.out" ||
  fail "the session ended by SIGTERM does not replay"
grep -q '^closed at ' "$workdir/signal.out" || fail "the replay of the signalled session did not end with the window closed"
step "a session ended by SIGTERM is kept as last-session.replay and replays"
echo "PASS"
