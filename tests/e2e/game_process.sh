# game_process.sh: sourced by the end-to-end tests after xvfb_display.sh: a working folder
# of the test's own, the real program started in it, its window awaited and its end awaited.
#   make_workdir <dat folder>             sets $workdir: a fresh folder with a dat link
#   start_game [VAR=value...] [arg...]    the program in $workdir with those variables and
#                                         arguments, its output in $workdir/log
#   wait_for_window <width> <height>      until the window is mapped at that size; sets
#                                         $wid and $geometry
#   wait_for_exit <seconds>               until the program ends; sets $status

make_workdir() {
  workdir="$(mktemp -d)"
  ln -s "$(realpath "$1")" "$workdir/dat"
  cleanup_workdir=1
}

start_game() {
  local vars=()
  while [ $# -gt 0 ] && [[ "$1" == *=* ]]; do vars+=("$1"); shift; done
  (cd "$workdir" && exec env "${vars[@]}" "$program" "$@") >"$workdir/log" 2>&1 &
  game=$!
}

# A slow machine (a sanitizer build on a busy one) may take many seconds to build the form,
# so the wait is in seconds, and a window that never comes is reported with what the program
# was doing. Sets $wid and $geometry.
window_wait_seconds="${FROST_E2E_WINDOW_SECONDS:-60}"
wait_for_window() {
  local width="$1" height="$2" deadline=$((SECONDS + window_wait_seconds))
  wid="" geometry=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    wid="$(xdotool search --name '^Frostvale$' 2>/dev/null | head -n 1 || true)"
    if [ -n "$wid" ]; then
      geometry="$(xwininfo -id "$wid" 2>/dev/null || true)"
      if grep -q 'Map State: IsViewable' <<<"$geometry" &&
        grep -q "Width: $width\$" <<<"$geometry" && grep -q "Height: $height\$" <<<"$geometry"; then
        return 0
      fi
    fi
    kill -0 "$game" 2>/dev/null || { echo "the program ended early:"; cat "$workdir/log"; exit 1; }
    sleep 0.05
  done
  echo "no Frostvale window of ${width}x${height} appeared within ${window_wait_seconds} s"
  report_stuck_program
  exit 1
}

# What a program that is alive but not where it should be shows: the windows on the display,
# its output so far and, where gdb is there, the stack of each of its threads.
report_stuck_program() {
  echo "windows on the display:"
  xwininfo -root -tree 2>&1 | sed -n '1,40p'
  echo "program output so far:"
  cat "$workdir/log"
  if command -v gdb >/dev/null && kill -0 "$game" 2>/dev/null; then
    echo "program stacks:"
    timeout 60 gdb -p "$game" -batch -nx \
      -ex 'thread apply all bt 20' 2>&1 | grep -E '^(Thread|#)' | head -120
  fi
}

wait_for_exit() {
  local limit="$1" deadline=$((SECONDS + $1))
  while kill -0 "$game" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "the program did not end within ${limit} s"
      report_stuck_program
      exit 1
    fi
    sleep 0.1
  done
  wait "$game" && status=0 || status=$?
  game=""
}

# Fails the test with a message and the program's output.
fail() {
  echo "FAILED: $*"
  [ -n "${workdir:-}" ] && [ -f "$workdir/log" ] && { echo "program output:"; cat "$workdir/log"; }
  exit 1
}

# FROST_E2E_KEEP=1 keeps the folder, with its screenshots, for a look.
remove_workdir() {
  [ -n "${cleanup_workdir:-}" ] && [ -n "${workdir:-}" ] || return 0
  if [ -n "${FROST_E2E_KEEP:-}" ]; then echo "kept: $workdir"; else rm -rf "$workdir"; fi
}
