#!/usr/bin/env bash
# damaged_table_test.sh: starts the real program under Xvfb on damaged high-score files:
# random bytes, a table cut off in its numbers, lines that are no numbers, a line of a
# megabyte, a folder in the file's place. Each time the program must start, show its table
# on F2 (the default list where nothing could be read), close it with OK, end with Esc and
# status 0, and leave the file as it was: nothing is saved without a name entry. Then a name
# entry (a replay on the folder's own table) over the random bytes keeps them, every one, as
# highscr.qwe.damaged, and says so.
#   damaged_table_test.sh <path to frostvale>
set -euo pipefail

program="$(realpath "$1")"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb_display.sh"
source "$here/game_process.sh"
source "$here/screen_regions.sh"

width=1280
height=1024
start_xvfb "$width" "$height"
trap 'stop_all; remove_workdir' EXIT
set_regions "$width" "$height"
make_workdir "$(dirname "$program")/dat"
table="$workdir/highscr.qwe"
shots="$workdir/shots"
mkdir -p "$shots"

shot() {
  last="$shots/$1.ppm"
  take_shot "$last"
}
same_as() { [ "$(differing_pixels "$1" "$2" "$3")" -lt "${4:-50}" ]; }

# Writes the damaged file of the named case.
damage() {
  rm -rf "$table"
  case "$1" in
    random-bytes) head -c 4096 /dev/urandom >"$table" ;;
    # Ranks 1 to 4 whole, rank 5's level and nothing more.
    cut-in-the-numbers) printf '%s\r\n' 3 900 2 500 2 10 1 40 7 >"$table" ;;
    # Numbers with letters, out of range, empty; then items with control bytes.
    not-numbers)
      {
        printf '%s\r\n' 12abc 99999999999 "" -1 " 5" 0x10 2 3 4 5 6 7 8 9 10 11 12 13
        printf 'item\001\002\033[31m\r\n%.0s' $(seq 1 9)
      } >"$table"
      ;;
    megabyte-line) { head -c 1048576 /dev/zero | tr '\0' '7'; printf '\r\n'; } >"$table" ;;
    folder) mkdir "$table" ;;
  esac
}

# The case's file (a folder is compared by its listing).
fingerprint() {
  if [ -d "$table" ]; then ls -la "$table" | tail -n +2; else sha256sum <"$table"; fi
}

run_case() {
  local name="$1" before
  damage "$name"
  before="$(fingerprint)"
  start_game SDL_AUDIODRIVER=dummy
  wait_for_window "$width" "$height"
  wait_until 30 intro_drawn "$shots/first-frame.ppm" || fail "$name: the intro did not show"
  # The intro: the same picture as in the first case, once the first frames are drawn.
  shows_intro() { shot intro && { [ -z "${intro_shot:-}" ] || same_as "$last" "$intro_shot" "$field"; }; }
  wait_until 10 shows_intro || fail "$name: the intro did not show"
  if [ -z "${intro_shot:-}" ]; then
    sleep 0.5
    shot intro
    intro_shot="$shots/intro-ref.ppm"
    cp "$last" "$intro_shot"
  fi
  xdotool key F2
  shows_table() { shot "table-$name" && ! same_as "$last" "$intro_shot" "$high_title" 5000; }
  wait_until 10 shows_table || fail "$name: F2 did not show the high-score panel"
  same_as "$last" "$intro_shot" "$ok_panel" 500 && fail "$name: the table shows no OK button"
  xdotool key Return
  wait_until 10 shows_intro || fail "$name: OK did not close the high-score panel"
  xdotool key Escape
  wait_for_exit 10
  [ "$status" -eq 0 ] || fail "$name: the program ended with status $status"
  [ "$(fingerprint)" = "$before" ] || fail "$name: the high-score file was changed"
  [ -e "$workdir/highscr.\$\$\$" ] && fail "$name: a temporary table was left behind"
  echo "$name: started, showed its table, ended with status 0, file untouched"
}

for name in random-bytes cut-in-the-numbers not-numbers megabyte-line folder; do
  run_case "$name"
done

# What the list shows: a folder cannot be read as a table, so the design-time dots stay; a
# file that can be read gives its items, and the lines it lacks read as empty items.
# Grey letters on black.
list_text() { bright_pixels "$shots/table-$1.ppm" "$high_list" 25; }
echo "lit pixels of the list: folder $(list_text folder), cut $(list_text cut-in-the-numbers)," \
  "not numbers $(list_text not-numbers), megabyte line $(list_text megabyte-line)"
[ "$(list_text folder)" -gt 100 ] || fail "the folder in the file's place lost the design-time list"
[ "$(list_text not-numbers)" -gt 100 ] || fail "the items of a file with bad numbers are not shown"
[ "$(list_text cut-in-the-numbers)" -eq 0 ] || fail "a file cut in its numbers shows list items"
[ "$(list_text megabyte-line)" -eq 0 ] || fail "a file of one long line shows list items"

# The first save over random bytes keeps them beside the new table.
damage random-bytes
cp "$table" "$workdir/random-bytes"
replay="$(realpath "$here/../replay/fixtures/game_to_the_top.replay")"
(cd "$workdir" && "$program" --replay "$replay" >/dev/null 2>"$workdir/err") ||
  fail "the replay with a name entry failed: $(cat "$workdir/err")"
cmp -s "$workdir/random-bytes" "$workdir/highscr.qwe.damaged" || fail "the random bytes were not kept as highscr.qwe.damaged"
grep -q 'kept in highscr\.qwe\.damaged' "$workdir/err" || fail "the kept copy was not reported: $(cat "$workdir/err")"
echo "a name entry over random bytes kept them as highscr.qwe.damaged"
