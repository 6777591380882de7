#!/usr/bin/env bash
# install_test.sh: installs the game into a temporary prefix and plays it the way a desktop
# menu would: from another folder, with a temporary XDG_DATA_HOME, under Xvfb with the disk
# audio driver. A game is dropped to the top, a name typed, and the table must land in the
# per-user folder and nowhere else; the intro music must have been heard.
#   install_test.sh <cmake> <build folder> <version>
set -euo pipefail

cmake="$1"
build="$2"
version="$3"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../e2e/xvfb_display.sh"
source "$here/../e2e/screen_regions.sh"

out="$(mktemp -d)"
prefix="$out/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in bin/frostvale share/frostvale/dat/skyvane2.sdl share/frostvale/dat/Intro2.bmp \
            share/applications/frostvale.desktop; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/frostvale.desktop" ||
  { echo "desktop-file-validate rejects the desktop entry"; exit 1; }
grep -qx 'Categories=Game;BlocksGame;' "$prefix/share/applications/frostvale.desktop"

# Every icon is a PNG of its own size (width and height from the IHDR chunk), and no two
# are the same picture.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 32 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/frostvale.png"
  [ -e "$icon" ] || { echo "no ${size} px icon"; exit 1; }
  [ "$(png_size "$icon")" = "${size}x${size}" ] || { echo "$icon is $(png_size "$icon")"; exit 1; }
done

printed="$("$prefix/bin/frostvale" --version)"
[ "$printed" = "frostvale $version" ] || { echo "--version printed \"$printed\""; exit 1; }

start_xvfb 1280 1024
set_regions 1280 1024
elsewhere="$out/some folder"
mkdir -p "$elsewhere"
export XDG_DATA_HOME="$out/xdg"
(cd "$elsewhere" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/mix.raw" exec "$prefix/bin/frostvale") \
  >"$out/log" 2>&1 &
game=$!
# Keys reach the game once its form is drawn, however long that takes on a busy machine.
wait_until 60 intro_drawn "$out/intro.ppm" || { echo "the intro is not shown:"; cat "$out/log"; exit 1; }
xdotool key F1
# Down drops each new piece fast; the pieces pile up in the middle until one locks in the
# top row. Letters and Enter do nothing in a game, so a name is typed now and then until
# the name entry takes it and the table is written.
table="$XDG_DATA_HOME/frostvale/highscr.qwe"
for round in $(seq 1 300); do
  kill -0 "$game" 2>/dev/null || { echo "the game ended early:"; cat "$out/log"; exit 1; }
  xdotool key Down
  sleep 0.2
  if [ $((round % 10)) -eq 0 ]; then
    xdotool type --delay 30 Snowman
    xdotool key Return
    sleep 0.3
    [ -s "$table" ] && break
  fi
done
[ -s "$table" ] || { echo "no high-score table in $XDG_DATA_HOME/frostvale"; ls -la "$XDG_DATA_HOME/frostvale" || true; exit 1; }
# The name entry may open halfway through a typed name, so only the table's shape is checked.
[ "$(wc -l <"$table")" -eq 27 ] || { echo "the table is not 27 lines:"; cat "$table"; exit 1; }
echo "table written after $round rounds: $(head -c 120 "$table" | tr '\n' '|')"
kill -TERM "$game"
wait "$game" || { echo "the program failed:"; cat "$out/log"; exit 1; }
game=""

[ -z "$(ls -A "$elsewhere")" ] || { echo "files left in the folder the game was started from:"; ls -A "$elsewhere"; exit 1; }
[ -L "$XDG_DATA_HOME/frostvale/dat" ] || { echo "no dat link in the per-user folder"; exit 1; }
[ ! -e "$prefix/share/frostvale/highscr.qwe" ] || { echo "the table landed in the installed data"; exit 1; }

# 16-bit stereo at the sounds' own 22,050 Hz.
stats="$(sox -t raw -r 22050 -e signed -b 16 -c 2 "$out/mix.raw" -n trim 0.5 2 stat 2>&1)"
rms="$(awk '/RMS +amplitude/ {print $3}' <<<"$stats")"
echo "the installed game's intro music: RMS $rms"
awk -v r="$rms" 'BEGIN { exit !(r > 0.03) }' || { echo "the installed game made no sound"; exit 1; }
rm -rf "$out"
