#!/usr/bin/env bash
# wine_session_test.sh ZIP: the Windows release under Wine and Xvfb, unpacked into a folder of
# its own (named "Zoë 雪") and started from another folder, as a player would: the window called
# Frostvale, the intro picture and its music (SDL's disk audio driver), F1 shows the playfield,
# a whole game with Down held to its end, a name typed and Enter write a 27-line CR LF
# highscr.qwe beside frostvale.exe, OK and Esc end with status 0; a second start with no sound
# device plays silent, says once why, and shows the saved table on F2; a sound library cut short
# shows its boxes on black and ends with status 1 and the reason. Then, without a display,
# a replay types "Zoë雪" into the table ("Zoë" in Windows-1252 on disk: 雪 is refused as it is
# typed), a damaged table is read as none and left as it was, and its bytes are kept as
# highscr.qwe.damaged by the next save, and a game without dat\ says so, as on Linux.
#   wine_session_test.sh <path to frostvale-VERSION-win64.zip>
# Needs WINEPREFIX (a prepared prefix); FROST_E2E_KEEP=1 keeps the folder with the screenshots.
set -euo pipefail

zip="$(realpath "$1")"
e2e="$(cd "$(dirname "${BASH_SOURCE[0]}")/../e2e" && pwd)"
source "$e2e/xvfb_display.sh"
source "$e2e/game_process.sh"
source "$e2e/screen_regions.sh"
source "$e2e/session_steps.sh"
export WINEDEBUG=-all

width=1280
height=1024
start_xvfb "$width" "$height"
# Wine's desktop process learns the display's size when it starts: one still running from the
# headless runs before (no display) would give the game a 1024x768 screen. Wait for it to end.
wineserver -w
trap 'stop_all; remove_workdir' EXIT
set_regions "$width" "$height"
workdir="$(mktemp -d)"
cleanup_workdir=1
# Unpacked under a name beyond ASCII, as in the folder of a user called Zoë or 雪.
unzip -q "$zip" -d "$workdir/Zoë 雪"
folder="$workdir/Zoë 雪/$(basename "$zip" .zip)"
exe="$folder/frostvale.exe"
elsewhere="$workdir/started-from"
shots="$workdir/shots"
mkdir -p "$elsewhere" "$shots"

# The game is started from another folder: it plays in its own.
start_wine_game() {
  (cd "$elsewhere" && exec env "$@" wine "$exe") >"$workdir/log" 2>&1 &
  game=$!
}
# Wine starts slower than the program does alone.
intro_seconds=60
exit_seconds=20

# --- The intro and its music ----------------------------------------------------------------
start_wine_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$workdir/mix.raw"
await_still_intro
# The title is what the task bar shows for the window.
xdotool search --name '^Frostvale$' >/dev/null || fail "no window is called Frostvale"
shows_intro_picture "$intro_shot" || fail "the intro picture is not shown"
sleep 2

# --- F2 shows the table, Enter closes it; F1 shows the playfield ----------------------------
xdotool key F2
wait_until 10 shows_table || fail "F2 did not show the high-score panel"
table_shot="$(keep table-ref)"
xdotool key Return
wait_until 10 shows_intro || fail "OK did not close the high-score panel"
xdotool key F1
wait_until 10 shows_piece || fail "F1 showed no falling piece on the playfield"
# The playfield and the information panel may reach the screen in separate pushes.
shows_info_panel() { shot info && ! same_as "$last" "$intro_shot" "$info_panel" 5000; }
wait_until 10 shows_info_panel || fail "the information panel is not shown"
game_shot="$(keep game-ref)"

# --- A whole game with Down held; a name; the table on disk ---------------------------------
hold_down_to_game_over
table="$folder/highscr.qwe"
enter_name Eve "$table" "Enter wrote no highscr.qwe beside frostvale.exe"
[ -e "$elsewhere/highscr.qwe" ] && fail "the table was written in the folder the game was started from"
xdotool key Return
wait_until 10 shows_intro || fail "OK did not return to the intro after the game"
xdotool key Escape
wait_for_exit 20
[ "$status" -eq 0 ] || fail "Esc on the intro ended the program with status $status"
# The session is kept beside the table, and replays without a window to the table it wrote.
[ -f "$folder/last-session.replay" ] || fail "no last-session.replay beside frostvale.exe"
[ -e "$elsewhere/last-session.replay" ] && fail "the session was kept in the folder the game was started from"
cp "$folder/last-session.replay" "$workdir/first-session.replay"
rms="$(sox -t raw -r 22050 -e signed -b 16 -c 2 "$workdir/mix.raw" -n trim 11025s 44100s stat 2>&1 |
  awk '/RMS +amplitude/ {print $3}')"
echo "the intro music: RMS $rms"
awk -v r="$rms" 'BEGIN { exit !(r > 0.02) }' || fail "the intro music is not audible"

# --- A second start, with no sound device, shows the saved table -----------------------------
# A driver that is not there, as on a machine without a sound card: the game plays silent.
second_start_shows_table start_wine_game SDL_AUDIODRIVER=no-such-driver
[ "$(grep -c '^frostvale: playing without sound: ' "$workdir/log")" -eq 1 ] ||
  fail "without a sound device the game did not say once why it is silent"
echo "the second run, without a sound device, showed the saved table and ended with status 0"

# --- A sound library cut short: the two boxes on black, then status 1 and the reason ----------
library="$folder/dat/skyvane2.sdl"
mv "$library" "$workdir/skyvane2.sdl"
head -c 100000 "$workdir/skyvane2.sdl" >"$library"
# A box's navy title bar in the middle of the screen, nothing but black above it.
box_on_black() {
  shot box
  [ "$(convert "$last" -crop 1280x300+0+362 +repage -fill white -opaque '#000080' -fill black +opaque white \
    -format '%[fx:round(mean*w*h)]' info:)" -gt 1000 ] && [ "$(bright_pixels "$last" 1280x362+0+0 3)" -eq 0 ]
}
start_wine_game SDL_AUDIODRIVER=dummy
wait_until 60 box_on_black || fail "a library cut short showed no message box on a black window"
xdotool key Return
sleep 1
xdotool key Return
wait_for_exit 20
mv "$workdir/skyvane2.sdl" "$library"
[ "$status" -eq 1 ] || fail "after the boxes for a library cut short the program ended with status $status"
grep -q '^frostvale: dat/skyvane2\.sdl: cut short at byte 100000 of ' "$workdir/log" ||
  fail "standard error does not say that dat/skyvane2.sdl is cut short"
echo "a library cut short: its boxes on black, then status 1 and \"$(grep '^frostvale: ' "$workdir/log")\""

# --- A folder that takes no files: the table in %LOCALAPPDATA%\Frostvale, dat\ read in place --
# The unpacked folder made read-only for this run alone (a private mount), as Program Files is;
# Wine's server starts inside with it, since it opens the files for the game.
if unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1"' sh "$folder" 2>/dev/null; then
  local_app_data="$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")"
  own="$local_app_data/Frostvale"
  rm -rf "$own"
  wineserver -w
  (cd "$elsewhere" &&
    exec unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' \
      sh "$folder" env SDL_AUDIODRIVER=dummy wine "$exe") >"$workdir/log" 2>&1 &
  game=$!
  wait_for_window "$width" "$height"
  wait_until 60 intro_drawn "$shots/first-frame.ppm" || fail "the intro is not shown from a read-only folder"
  wait_until 10 shows_intro || fail "the intro is not shown from a read-only folder"
  xdotool key F1
  wait_until 10 shows_piece || fail "F1 showed no falling piece from a read-only folder"
  xdotool keydown Down
  held=1
  wait_until 150 shows_game_over || fail "no game over within 150 s of holding Down (read-only folder)"
  release
  xdotool type Ann
  xdotool key Return
  wait_until 10 test -f "$own/highscr.qwe" || fail "Enter wrote no table in %LOCALAPPDATA%\\Frostvale"
  wait_until 10 shows_ok || fail "the OK button did not come back after Enter (read-only folder)"
  xdotool key Return
  wait_until 10 shows_intro || fail "OK did not return to the intro (read-only folder)"
  xdotool key Escape
  wait_for_exit 20
  [ "$status" -eq 0 ] || fail "the game from a read-only folder ended with status $status"
  [ -f "$own/last-session.replay" ] || fail "no last-session.replay in %LOCALAPPDATA%\\Frostvale"
  grep -q ' P Ann'$'\r' "$own/highscr.qwe" || fail "Ann's result is not in %LOCALAPPDATA%\\Frostvale\\highscr.qwe"
  grep -q ' P Ann' "$table" && fail "the read-only folder's table was changed"
  [ -e "$own/dat" ] && fail "dat\\ was copied or linked into %LOCALAPPDATA%\\Frostvale"
  rm -rf "$own"
  wineserver -w
  echo "from a folder that takes no files the table went to %LOCALAPPDATA%\\Frostvale, dat\\ read in place"
else
  echo "skipped: this machine makes no read-only folder (a private mount needs privileges)"
fi

# --- "Zoë雪" through a replay's text: "Zoë" in Windows-1252 on disk ---------------------------
unset DISPLAY
replays="$workdir/replays"
mkdir -p "$replays"
ln -s "$folder/dat" "$replays/dat"
sed 's/^at 17500 text Eve$/at 17500 text Zoë雪/' "$e2e/../replay/fixtures/game_to_the_top.replay" >"$replays/zoe.replay"
(cd "$replays" && wine "$exe" --replay zoe.replay >zoe.dump 2>zoe.err) || fail "the Zoë replay failed: $(cat "$replays/zoe.err")"
rank1="$(sed -n 19p "$replays/highscr.qwe" | LC_ALL=C tr -d '\r')"
LC_ALL=C
[[ "$rank1" == *" P Zo"$'\xeb' ]] || fail "rank 1 is not \"Zoë\" in Windows-1252: $(od -c <<<"$rank1" | head -2)"
unset LC_ALL
echo "a replay's \"Zoë雪\" is stored as \"Zoë\" in Windows-1252"
(cd "$replays" && wine "$exe" --replay "$workdir/first-session.replay" >session.dump 2>session.err) ||
  fail "the recorded session does not replay: $(cat "$replays/session.err")"
grep -q 'P Eve' "$replays/session.dump" || fail "the recorded session does not replay to Eve's entry"
echo "the recorded session replays to Eve's entry"

# --- A damaged table is read as none and kept; no dat\ says so ------------------------------
printf 'not a table\r\n' >"$replays/highscr.qwe"
printf 'seed 1\nat 100 key F2\nat 200 dump\n' >"$replays/f2.replay"
(cd "$replays" && wine "$exe" --replay f2.replay >f2.dump 2>f2.err) || fail "the replay on a damaged table failed"
[ "$(cat "$replays/highscr.qwe")" = "$(printf 'not a table\r\n')" ] || fail "the damaged table was changed"
cp "$replays/highscr.qwe" "$replays/damaged"
(cd "$replays" && wine "$exe" --replay zoe.replay >/dev/null 2>keep.err) || fail "the save over a damaged table failed"
cmp -s "$replays/damaged" "$replays/highscr.qwe.damaged" || fail "the damaged table's bytes were not kept"
grep -q 'kept in highscr\.qwe\.damaged' "$replays/keep.err" || fail "the kept copy was not reported: $(cat "$replays/keep.err")"
rm "$replays/dat"
(cd "$replays" && wine "$exe" --replay f2.replay >nodat.dump 2>nodat.err) || fail "the replay without dat\\ failed"
grep -q 'message "SFX-error\. Reinstall!"' "$replays/nodat.dump" || fail "without dat\\ the game did not say so"
echo "a damaged table is read as none and its bytes kept by the next save; without dat\\ the game says \"SFX-error. Reinstall!\""
echo "wine session: passed"
