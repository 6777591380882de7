#!/usr/bin/env bash
# check_zip.sh BUILD_WINDOWS: the Windows release zip holds what a player needs, and nothing of
# the build: the program, the three SDL DLLs, dat\ with the sound library and the theme pictures,
# the seven fonts, the licences and README.txt (CR LF); and frostvale.exe needs no DLL of
# MinGW's own, carries its icon at all four sizes and its manifest, and is a window program.
set -euo pipefail
build=$1
zip=$(ls "$build"/frostvale-*-win64.zip)
top=$(basename "$zip" .zip)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

listing=$(unzip -Z1 "$zip")
for wanted in frostvale.exe SDL2.dll SDL2_ttf.dll SDL2_mixer.dll README.txt dat/skyvane2.sdl \
    dat/Intro2.bmp dat/Intro5.bmp dat/Intro6.bmp dat/Intro7.bmp dat/Intro8.bmp dat/Intro9.bmp \
    fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf fonts/LiberationSans-BoldItalic.ttf \
    fonts/ComicNeue-Bold.otf fonts/ComicNeue-BoldItalic.otf fonts/Z003-MediumItalic.otf \
    fonts/NimbusMonoPS-Regular.otf licences/SDL2.txt licences/SDL2_ttf.txt licences/SDL2_mixer.txt \
    licences/FreeType.txt licences/fonts-liberation2.txt licences/fonts-comic-neue.txt \
    licences/fonts-urw-base35.txt; do
  grep -qx "$top/$wanted" <<<"$listing" || fail "the zip lacks $wanted"
done
if grep -E 'highscr|\.replay$|last-session|\.a$|\.dll\.a$|\.h$' <<<"$listing"; then fail "the zip holds build or play files"; fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$zip" -d "$scratch"
exe="$scratch/$top/frostvale.exe"
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
imports=$(awk '/DLL Name:/ { print $3 }' <<<"$headers" | sort -u | tr '\n' ' ')
for dll in $imports; do
  case "$dll" in
    SDL2.dll|KERNEL32.dll|msvcrt.dll|SHELL32.dll|USER32.dll|ADVAPI32.dll) ;;
    *) fail "frostvale.exe needs $dll, which the zip does not carry" ;;
  esac
done
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "frostvale.exe is not a window program"
resources=$(x86_64-w64-mingw32-objdump -h "$exe" | grep -c '\.rsrc' || true)
[[ $resources -ge 1 ]] || fail "frostvale.exe has no resources"
# Every image of the icon (32, 64, 128 and 256 pixels) is in frostvale.exe as it is in the .ico.
sizes=$(perl -e '
  local $/; open(my $i, "<:raw", $ARGV[0]) or die; my $ico = <$i>; open(my $e, "<:raw", $ARGV[1]) or die; my $exe = <$e>;
  my (undef, undef, $count) = unpack("vvv", $ico);
  for my $n (0 .. $count - 1) {
    my ($w, undef, undef, undef, undef, undef, $size, $offset) = unpack("CCCCvvVV", substr($ico, 6 + 16 * $n, 16));
    print(($w || 256), " ") if index($exe, substr($ico, $offset, $size)) >= 0;
  }' "$build/frostvale.ico" "$exe")
[[ "$sizes" == "32 64 128 256 " ]] || fail "frostvale.exe carries the icon at \"$sizes\" pixels, not 32 64 128 256"
grep -ac 'PerMonitorV2' "$exe" >/dev/null || fail "frostvale.exe carries no DPI-aware manifest"
[[ $(head -c 200 "$scratch/$top/README.txt" | grep -c $'\r$' || true) -ge 1 ]] || fail "README.txt has no CR LF line ends"

[[ $failures -eq 0 ]] && echo "check_zip: $(basename "$zip") holds the game ($(stat -c %s "$zip") bytes)"
exit $((failures > 0))
