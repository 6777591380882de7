#!/usr/bin/env bash
# check_floors.sh: refuses an include that reaches up a floor, and SDL outside its own rooms.
#   bash scripts/check_floors.sh [ROOT]     (ROOT: the source tree, by default this one)
# Each folder may include its own headers and those of the floors below it:
#   platform/ widgets < platform/sdl, platform/audio < platform/audio/mixer (SDL's sound
#   output) < assets/ < game/ < screens/ < control/ < replay/ < app/
# The SDL backend is for the program alone: no rule, no replay and no widget includes it, and
# only platform/sdl, platform/audio/mixer and app/ include SDL's own headers.
set -uo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root" || exit 2

# The floor of a project path (a file, or the folder part of an include).
floor_of() {
  case "$1" in
    platform/sdl/*) echo "1 platform/sdl" ;;
    platform/audio/mixer/*) echo "2 platform/audio/mixer" ;;
    platform/audio/*) echo "1 platform/audio" ;;
    platform/*) echo "0 platform" ;;
    assets/*) echo "3 assets" ;;
    game/*) echo "4 game" ;;
    screens/*) echo "5 screens" ;;
    control/*) echo "6 control" ;;
    replay/*) echo "7 replay" ;;
    app/*) echo "8 app" ;;
    *) echo "" ;;
  esac
}

may_include_sdl() {
  case "$1" in
    platform/sdl/* | platform/audio/mixer/* | app/*) return 0 ;;
    *) return 1 ;;
  esac
}

faults=0
while IFS= read -r file; do
  read -r file_rank file_room <<<"$(floor_of "$file")"
  [ -n "$file_rank" ] || continue
  while IFS=: read -r line text; do
    header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$text")
    if [[ "$header" =~ ^SDL ]] || [[ "$header" =~ ^SDL2/ ]]; then
      if ! may_include_sdl "$file"; then
        echo "$file:$line: includes <$header>: SDL belongs to platform/sdl and platform/audio/mixer"
        faults=$((faults + 1))
      fi
      continue
    fi
    read -r rank room <<<"$(floor_of "$header")"
    [ -n "$rank" ] || continue
    [ "$room" = "$file_room" ] && continue
    if [ "$rank" -gt "$file_rank" ] || { [ "$rank" -eq "$file_rank" ] && [ "$room" != "$file_room" ]; }; then
      echo "$file:$line: includes \"$header\": $file_room/ stands below $room/"
      faults=$((faults + 1))
    elif [ "$room" = "platform/sdl" ] && [ "$file_room" != "app" ] && [ "$file_room" != "platform/audio/mixer" ]; then
      echo "$file:$line: includes \"$header\": only the program (app/) may use the SDL backend"
      faults=$((faults + 1))
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" | sed -E 's/^([0-9]+):/\1:/')
done < <(find platform assets game screens control replay app -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

if [ "$faults" -ne 0 ]; then
  echo "check_floors: $faults include(s) reach up a floor"
  exit 1
fi
echo "check_floors: every include stays on its floor or below"
