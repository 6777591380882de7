# session_steps.sh: sourced by the session tests (game_session_test.sh under Xvfb,
# tests/windows/wine_session_test.sh under Wine) after game_process.sh and screen_regions.sh,
# once set_regions has run: the steps a player takes in both, checked on screenshots.
# Uses $shots (the screenshots' folder), $width and $height; a Wine start is slower, so
#   intro_seconds   how long a start may take to draw the intro (30 unless set)
#   exit_seconds    how long Esc may take to end the program (10 unless set)
# Sets $last (the latest screenshot), $intro_shot, $table_shot and $entered_shot as they are taken.
intro_seconds="${intro_seconds:-30}"
exit_seconds="${exit_seconds:-10}"

# shot NAME: a screenshot now, as shots/NAME.ppm (polls overwrite theirs); its path in $last.
# PPM: quick to write and to crop, where a poll takes one every quarter second.
shot() {
  last="$shots/$1.ppm"
  take_shot "$last"
}
# keep NAME: the last screenshot kept under a name of its own, to compare later ones with.
keep() {
  cp "$last" "$shots/$1.ppm"
  echo "$shots/$1.ppm"
}
same_as() { [ "$(differing_pixels "$1" "$2" "$3")" -lt "${4:-50}" ]; }

# Conditions polled on fresh screenshots.
shows_intro() { shot intro && same_as "$last" "$intro_shot" "$field"; }
shows_table() { shot table && ! same_as "$last" "$intro_shot" "$high_title" 5000; }
shows_game_over() { shot over && same_as "$last" "$table_shot" "$high_title"; }
shows_piece() { shot piece && box="$(falling_box "$last")" && [ "$box" != none ]; }
shows_ok() { shot ok && same_as "$last" "$table_shot" "$ok_panel"; }

# The intro once drawn and still: the first frames may still be on their way, so it waits for
# two equal screenshots in a row. Sets $intro_shot.
await_still_intro() {
  wait_for_window "$width" "$height"
  wait_until "$intro_seconds" intro_drawn "$shots/first-frame.ppm" || fail "the intro picture is not shown"
  shot start
  for _ in $(seq 1 40); do
    sleep 0.25
    previous="$(keep start-previous)"
    shot start
    same_as "$last" "$previous" "$intro_panel" && break
  done
  intro_shot="$(keep intro-ref)"
}

# A whole game with Down held, to its end; Down is let go however the test ends.
release() { [ -n "${held:-}" ] && xdotool keyup Down; held=""; }
hold_down_to_game_over() {
  xdotool keydown Down
  held=1
  trap 'release; stop_all; remove_workdir' EXIT
  wait_until 150 shows_game_over || fail "no game over within 150 s of holding Down"
  release
}

# enter_name NAME TABLE WHY: the name typed and Enter write TABLE (WHY is the failure when they
# do not): 27 lines in CR LF, the new entry at rank 1, its level and points in BASH_REMATCH[1]
# and [2], and no temporary file left beside it. Sets $entered_shot.
enter_name() {
  local name="$1" table="$2" entry lines
  xdotool type "$name"
  xdotool key Return
  wait_until 10 test -f "$table" || fail "$3"
  wait_until 10 shows_ok || fail "the OK button did not come back after Enter"
  entered_shot="$(keep entered-ref)"
  [ -e "$(dirname "$table")/highscr.\$\$\$" ] && fail "the temporary file was left behind"
  lines=$(wc -l <"$table")
  [ "$lines" -eq 27 ] || fail "the table file has $lines lines instead of 27"
  [ "$(grep -c $'\r$' "$table")" -eq 27 ] || fail "not every line of the table file ends in CR LF"
  entry="$(sed -n 19p "$table" | tr -d '\r')"
  echo "rank 1: \"$entry\" (level $(sed -n 1p "$table" | tr -d '\r'), points $(sed -n 2p "$table" | tr -d '\r'))"
  [[ "$entry" =~ ^([0-9]+)\ L\ +([0-9]+)\ P\ $name$ ]] || fail "rank 1 is not the new entry: \"$entry\""
}

# second_start_shows_table COMMAND...: the game started again by COMMAND shows on F2 the table
# $entered_shot showed, and Esc ends it with status 0.
second_start_shows_table() {
  "$@"
  wait_for_window "$width" "$height"
  wait_until "$intro_seconds" intro_drawn "$shots/first-frame.ppm" || fail "the second start did not show the intro"
  wait_until 10 shows_intro || fail "the second start did not show the intro"
  xdotool key F2
  wait_until 10 shows_table || fail "F2 did not show the high-score panel after the restart"
  same_as "$last" "$entered_shot" "$high_list" || fail "the restarted program does not show the saved table"
  xdotool key Return
  wait_until 10 shows_intro || fail "OK did not close the high-score panel after the restart"
  xdotool key Escape
  wait_for_exit "$exit_seconds"
  [ "$status" -eq 0 ] || fail "the second run ended with status $status"
}
