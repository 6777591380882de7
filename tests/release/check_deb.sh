#!/usr/bin/env bash
# check_deb.sh BUILD: the Debian package the build's `package` target made holds the installed
# game in Debian's places (/usr/games/frostvale, its data, menu entry, icons, manual page,
# metainfo, copyright and changelog), names in Depends what the program opens by name (SDL_ttf,
# SDL_mixer) and the font packages, carries metainfo appstreamcli accepts, draws no error from
# lintian, and its unpacked program runs and finds its data.
set -euo pipefail
build=$1
deb=$(ls "$build"/frostvale_*_amd64.deb)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

listing=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
for wanted in /usr/games/frostvale /usr/share/frostvale/dat/skyvane2.sdl /usr/share/frostvale/dat/Intro2.bmp \
    /usr/share/applications/frostvale.desktop /usr/share/metainfo/org.frostvale.Frostvale.metainfo.xml \
    /usr/share/icons/hicolor/32x32/apps/frostvale.png /usr/share/icons/hicolor/64x64/apps/frostvale.png \
    /usr/share/icons/hicolor/128x128/apps/frostvale.png /usr/share/icons/hicolor/256x256/apps/frostvale.png \
    /usr/share/man/man6/frostvale.6.gz /usr/share/doc/frostvale/copyright /usr/share/doc/frostvale/changelog.gz; do
  grep -qx "$wanted" <<<"$listing" || fail "the package lacks $wanted"
done
if grep -E 'highscr|\.replay$|last-session|\.a$|\.h$|^/usr/bin/' <<<"$listing"; then
  fail "the package holds build or play files, or a game outside /usr/games"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 fonts-liberation2 fonts-comic-neue fonts-urw-base35; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends does not name $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the section is not games"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/org.frostvale.Frostvale.metainfo.xml" >"$scratch/as" 2>&1 ||
  fail "appstreamcli refuses the metainfo: $(cat "$scratch/as")"
desktop-file-validate "$scratch/root/usr/share/applications/frostvale.desktop" || fail "the menu entry is not valid"
version=$("$scratch/root/usr/games/frostvale" --version) || fail "the unpacked program does not run"
[ "$version" = "frostvale $(dpkg-deb -f "$deb" Version)" ] || fail "the program says \"$version\""

# Lintian refuses to judge as root only in its warnings; its tags are what count.
lintian --no-tag-display-limit "$deb" >"$scratch/lintian" 2>&1 || true
grep -E '^E: ' "$scratch/lintian" && fail "lintian reports errors"
grep -E '^W: ' "$scratch/lintian" || true

[[ $failures -eq 0 ]] && echo "check_deb: $(basename "$deb") holds the game ($(stat -c %s "$deb") bytes)"
exit $((failures > 0))
