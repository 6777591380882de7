#!/usr/bin/env bash
# check_floors.sh: refuses an include that reaches up a floor, SDL outside its own rooms, and a
# platform's own code outside platform/.
#   bash scripts/check_floors.sh [ROOT]     (ROOT: the source tree, by default this one)
# Each folder may include its own headers and those of the floors below it:
#   platform/system < platform/widgets < platform/sdl, platform/audio, platform/headless <
#   platform/audio/mixer (SDL's sound output) < assets/ < game/ < screens/ < control/ <
#   replay/ < app/
# The SDL backend is for the program alone: no rule, no replay and no widget includes it, and
# only platform/sdl, platform/audio/mixer and app/ include SDL's own headers.
# What differs by platform is a source file in a platform's folder of a room under platform/
# (cmake/platform_sources.cmake): no #if on the platform above platform/, and no include of a
# platform's own folder, which holds sources only, each behind a header of its room.
set -uo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root" || exit 2

# The floor of a project path (a file, or the folder part of an include).
floor_of() {
  case "$1" in
    platform/system/*) echo "0 platform/system" ;;
    platform/widgets/*) echo "1 platform/widgets" ;;
    platform/sdl/*) echo "2 platform/sdl" ;;
    platform/audio/mixer/*) echo "3 platform/audio/mixer" ;;
    platform/audio/*) echo "2 platform/audio" ;;
    platform/headless/*) echo "2 platform/headless" ;;
    platform/*) echo "0 platform" ;;
    assets/*) echo "4 assets" ;;
    game/*) echo "5 game" ;;
    screens/*) echo "6 screens" ;;
    control/*) echo "7 control" ;;
    replay/*) echo "8 replay" ;;
    app/*) echo "9 app" ;;
    *) echo "" ;;
  esac
}

may_include_sdl() {
  case "$1" in
    platform/sdl/* | platform/audio/mixer/* | app/*) return 0 ;;
    *) return 1 ;;
  esac
}

# A platform's own folder inside a room (cmake/platform_sources.cmake).
in_platform_folder() { [[ "$1" =~ ^platform/.*/(linux|windows|web|desktop|posix)/[^/]+$ ]]; }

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
    if in_platform_folder "$header"; then
      echo "$file:$line: includes \"$header\": a platform's own folder holds sources behind a header of its room"
      faults=$((faults + 1))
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

# The platform macros the compilers define; a test of one above platform/ is a platform's own
# code out of its place.
platform_ifs=0
platform_macro='\b(_WIN32|_WIN64|__MINGW32__|__MINGW64__|_MSC_VER|__EMSCRIPTEN__|EMSCRIPTEN|__linux__|__linux|__unix__|__APPLE__)\b'
while IFS= read -r found; do
  echo "$found: tests the platform: its own code belongs in a platform's folder under platform/"
  platform_ifs=$((platform_ifs + 1))
done < <(find assets game screens control replay app -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort |
  xargs -r grep -nE "^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif)\b.*$platform_macro" | cut -d: -f1,2)

if [ "$faults" -ne 0 ] || [ "$platform_ifs" -ne 0 ]; then
  [ "$faults" -eq 0 ] || echo "check_floors: $faults include(s) reach up a floor"
  [ "$platform_ifs" -eq 0 ] || echo "check_floors: $platform_ifs platform #if(s) outside platform/"
  exit 1
fi
echo "check_floors: every include stays on its floor or below"
