#!/usr/bin/env bash
# game_session_test.sh: plays the real program under Xvfb as a player would, with real key
# presses and SDL's disk audio driver: the intro and its music, the table (F2) and OK, a game
# (F1) with moves, a pause, a fast drop and Esc back to the intro, then a whole game with Down
# held to its end, a name typed and Enter, OK and Esc to quit. A second start in the same
# folder shows the table the first one wrote. Screens are checked region by region.
#   game_session_test.sh <path to frostvale>
# FROST_E2E_KEEP=1 keeps the folder with the screenshots.
set -euo pipefail

program="$(realpath "$1")"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb_display.sh"
source "$here/game_process.sh"
source "$here/screen_regions.sh"
source "$here/session_steps.sh"

# 1760 pixels wide: the pause caption lies left of the intro picture and the information
# panel, and shows.
width=1760
height=1024
start_xvfb "$width" "$height"
trap 'stop_all; remove_workdir' EXIT
set_regions "$width" "$height"
make_workdir "$(dirname "$program")/dat"
shots="$workdir/shots"
mkdir -p "$shots"

# Mixed output so far, in bytes: the disk driver writes in real time, so it marks the time.
audio_mark() { stat -c %s "$workdir/mix.raw" 2>/dev/null || echo 0; }

# White letters on the black beside the intro picture.
pause_caption_shown() { [ "$(bright_pixels "$1" "$pause_label")" -gt 100 ]; }

# Paused, the piece stands still: its box in cells from a fresh screenshot.
paused_box() {
  shot "$1"
  box="$(falling_box "$last")"
  read -r box_left box_right box_top box_bottom <<<"$box"
}

# --- The intro, with its music --------------------------------------------------------------
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$workdir/mix.raw"
await_still_intro
read -r red green blue <<<"$(mean_colour "$intro_shot" "$intro_panel")"
echo "intro picture: mean colour $red $green $blue"
shows_intro_picture "$intro_shot" || fail "the intro picture is not shown"
pause_caption_shown "$intro_shot" && fail "the pause caption shows on the intro"

# --- F2 shows the table; OK (Enter) closes it -------------------------------------------------
sleep 1
intro_audio_end=$(audio_mark)
xdotool key F2
wait_until 10 shows_table || fail "F2 did not show the high-score panel"
table_shot="$(keep table-ref)"
same_as "$table_shot" "$intro_shot" "$ok_panel" 500 && fail "the table shows no OK button"
xdotool key Return
wait_until 10 shows_intro || fail "OK did not close the high-score panel"

# --- F1: a game; the bonus snowballs come first, in columns 5 to 9 ---------------------------
# Paused at once, and then let run half a second at a time until the first piece shows, so
# that it is caught in the top rows however slow the screenshots are. (A resume restarts the
# clock's period, 350 ms before the first spawn.)
xdotool key F1 p
game_audio_start=$(audio_mark)
paused_box paused
for _ in $(seq 1 10); do
  [ "$box" != none ] && break
  xdotool key p
  sleep 0.5
  xdotool key p
  paused_box paused
done
[ "$box" != none ] || fail "F1 showed no falling piece"
# The playfield and the information panel may reach the screen in separate pushes.
shows_info_panel() { shot info && ! same_as "$last" "$intro_shot" "$info_panel" 5000; }
wait_until 10 shows_info_panel || fail "the information panel is not shown"
echo "first piece, paused: columns $box_left-$box_right, rows $box_top-$box_bottom"
[ "$box_left" -eq 5 ] && [ "$box_right" -eq 9 ] || fail "the bonus piece is not in columns 5 to 9"
pause_caption_shown "$last" || fail "the pause caption is not shown"
paused_shot="$(keep paused-ref)"

# Paused, nothing moves, and the arrows do nothing.
xdotool key Right
sleep 1
shot still
same_as "$last" "$paused_shot" "$field" || fail "the playfield changed during the pause"
same_as "$last" "$paused_shot" "$info_panel" || fail "the information panel changed during the pause"

# Resume, three steps right, pause again: three columns further, and lower or level.
before_top=$box_top
xdotool key p Right Right Right p
paused_box right
echo "after three steps right: columns $box_left-$box_right, rows $box_top-$box_bottom"
[ "$box_left" -eq 8 ] && [ "$box_right" -eq 12 ] || fail "three steps right did not move the piece 3 columns"
[ "$box_top" -ge "$before_top" ] || fail "the piece rose"
pause_caption_shown "$last" || fail "the pause caption is not shown"
xdotool key p Left p
paused_box left
echo "after one step left: columns $box_left-$box_right, rows $box_top-$box_bottom"
[ "$box_left" -eq 7 ] && [ "$box_right" -eq 11 ] || fail "one step left did not move the piece back 1 column"

# Resumed, the caption goes and the piece falls on.
before_top=$box_top
xdotool key p
fell() {
  shot falling
  read -r _ _ top _ <<<"$(falling_box "$last")"
  # Gone from the top rows counts as fallen.
  [ "$top" = none ] || [ "$top" -gt "$before_top" ]
}
wait_until 10 fell || fail "the piece did not fall on after the resume"
pause_caption_shown "$last" && fail "the pause caption stayed after the resume"

# A fast drop: a bonus piece falls a row per 150 ms, dropped fast one per 51 ms. Measured
# between two pauses, so the piece ran at most the time the script took between them.
xdotool key p
paused_box before-drop
before_top=$box_top
started=$(date +%s%N)
xdotool key p Down
sleep 0.2
xdotool key p
ran_ms=$((($(date +%s%N) - started) / 1000000))
paused_box dropped
if [ "$box" = none ]; then box_top=14; fi
rows=$((box_top - before_top))
echo "fast drop: $rows rows in at most $ran_ms ms"
[ $((rows * 150)) -gt $((ran_ms + 150)) ] || fail "the piece did not drop faster than it falls"

# Esc from the pause: back to the intro, with the pause caption still shown.
xdotool key Escape
wait_until 10 shows_intro || fail "Esc did not return to the intro"
pause_caption_shown "$last" || fail "the pause caption went with Esc"

# --- A whole game with Down held, to its end ----------------------------------------------
xdotool key F1
wait_until 10 shows_piece || fail "F1 showed no falling piece"
pause_caption_shown "$last" && fail "the new game did not hide the pause caption"
game_shot="$(keep game-ref)"
started=$SECONDS
hold_down_to_game_over
game_audio_end=$(audio_mark)
echo "game over after $((SECONDS - started)) s with Down held"
over_shot="$(keep over-ref)"
# The result beats the default table: the name entry, with the OK button hidden.
same_as "$over_shot" "$table_shot" "$ok_panel" && fail "the OK button shows during the name entry"
same_as "$over_shot" "$game_shot" "$score_box" 20 && fail "the score did not change in a whole game"
same_as "$over_shot" "$table_shot" "$high_list" || fail "the list changed before the name entry"

# --- The name, Enter: the table is written and shown ----------------------------------------
table="$workdir/highscr.qwe"
enter_name Eve "$table" "Enter wrote no high-score file"
[ "$(sed -n 1p "$table" | tr -d '\r')" = "${BASH_REMATCH[1]}" ] || fail "rank 1's level is not the entry's"
[ "$(sed -n 2p "$table" | tr -d '\r')" = "${BASH_REMATCH[2]}" ] || fail "rank 1's points are not the entry's"
[ "${BASH_REMATCH[2]}" -gt 0 ] || fail "a whole game scored nothing"
[ "$(sed -n 20p "$table" | tr -d '\r')" = "      ." ] || fail "the old rank 1 did not move to rank 2"
same_as "$entered_shot" "$table_shot" "$high_list" && fail "the list does not show the new entry"
cp "$table" "$workdir/written.qwe"

# --- OK to the intro, Esc to quit -------------------------------------------------------------
xdotool key Return
wait_until 10 shows_intro || fail "OK did not return to the intro after the game"
xdotool key Escape
wait_for_exit 10
echo "first run ended with status $status"
[ "$status" -eq 0 ] || fail "Esc on the intro ended the program with status $status"

# The music: the intro's loop before F2, and the game's sounds while it ran.
audible() {
  local from="$1" to="$2" what="$3" rms
  # sox counts in frames of four bytes ("s" for samples per channel).
  rms="$(sox -t raw -r 22050 -e signed -b 16 -c 2 "$workdir/mix.raw" -n \
    trim "$((from / 4))s" "$(((to - from) / 4))s" stat 2>&1 | awk '/RMS +amplitude/ {print $3}')"
  echo "$what: $(((to - from) / 88200)) s of output, RMS $rms"
  awk -v r="$rms" 'BEGIN { exit !(r > 0.02) }' || fail "$what is not audible"
}
# The game mixes 16-bit stereo at its sounds' own 22,050 Hz: 88,200 bytes a second. The first
# half second is skipped.
audible 44100 "$intro_audio_end" "the intro music"
audible "$game_audio_start" "$game_audio_end" "the game"

# --- A second start reads the table and shows it --------------------------------------------
second_start_shows_table start_game SDL_AUDIODRIVER=dummy
cmp -s "$table" "$workdir/written.qwe" || fail "the table file changed without a name entry"
echo "second run showed the saved table and ended with status 0"
