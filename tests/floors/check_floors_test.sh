#!/usr/bin/env bash
# check_floors_test.sh: the include check passes the real tree and names every planted fault.
set -euo pipefail
source_root="$1"
bash "$source_root/scripts/check_floors.sh" "$source_root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/game" "$work/screens" "$work/platform/sdl/web" "$work/platform/widgets" \
  "$work/platform/system/windows" "$work/control" "$work/app"
cp "$source_root/scripts/check_floors.sh" "$work/scripts/"
# Each planted file breaks one rule; the good ones must pass unremarked.
printf '#include "game/board.h"\n#include "app/main_form.h"\n' >"$work/game/up_to_app.cpp"
printf '#include "control/control_window.h"\n' >"$work/screens/up_to_control.cpp"
printf '#include <SDL.h>\n' >"$work/screens/sdl_in_rules.cpp"
printf '#include "platform/sdl/bitmap_file.h"\n' >"$work/platform/widgets/widget_reaches_sdl.cpp"
printf '#include "platform/widgets/form.h"\n' >"$work/platform/system/system_reaches_widgets.cpp"
printf '#include "platform/system/stored_file.h"\n#include "platform/sdl/web/late_data.cpp"\n' >"$work/platform/sdl/into_platform_folder.cpp"
printf '#include <string>\n#if defined(_WIN32)\n#endif\n#ifdef __EMSCRIPTEN__\n#endif\n' >"$work/app/platform_if.cpp"
printf '#if defined(_WIN32)\n#endif\n' >"$work/platform/system/windows/fine.cpp"
printf '#include "platform/sdl/painter.h"\n' >"$work/control/rules_reach_backend.cpp"
printf '#include "screens/screens_window.h"\n#include "game/game_window.h"\n' >"$work/control/fine.cpp"
printf '#include "platform/sdl/sdl_backend.h"\n#include <SDL.h>\n' >"$work/app/fine.cpp"

if output=$(bash "$work/scripts/check_floors.sh" "$work"); then
  echo "FAIL: the check passed a tree with planted faults"
  exit 1
fi
echo "$output"
for expected in "game/up_to_app.cpp:2:" "screens/up_to_control.cpp:1:" "screens/sdl_in_rules.cpp:1:" \
                "platform/widgets/widget_reaches_sdl.cpp:1:" "control/rules_reach_backend.cpp:1:" \
                "platform/system/system_reaches_widgets.cpp:1:" "platform/sdl/into_platform_folder.cpp:2:" \
                "7 include(s)" "app/platform_if.cpp:2:" "app/platform_if.cpp:4:" "2 platform #if(s)"; do
  grep -qF "$expected" <<<"$output" || { echo "FAIL: no report of $expected"; exit 1; }
done
if grep -q "fine.cpp" <<<"$output"; then
  echo "FAIL: a downward include was refused"
  exit 1
fi
echo "PASS"
