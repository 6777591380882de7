# xvfb_display.sh: sourced by the end-to-end tests: starts Xvfb on a free display number and
# stops it (and the program, if $game holds its pid) when the test ends; the X clients the
# tests drive it with.
#   start_xvfb <width> <height>    exports DISPLAY
#   xdotool, xwininfo, import      as the commands, run again when the display dropped them
start_xvfb() {
  local width="$1" height="$2" number_file display
  # The server picks its own free display number and tells it when it is ready: two tests
  # starting at once can never take the same number and share one server.
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb=$!
  trap stop_all EXIT
  for _ in $(seq 1 200); do
    display="$(tr -dc 0-9 <"$number_file")"
    [ -n "$display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if [ -n "$display" ]; then
    rm -f "$number_file"
    export DISPLAY=":$display"
    for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
  fi
  rm -f "$number_file"
  echo "Xvfb did not start"; exit 1
}

game=""
xvfb=""
stop_all() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}

# With every core busy, Xvfb now and then drops a connection it has just accepted (about one in
# 250 here). A client that could not open the display has done nothing yet, so it is run again;
# any other failure is its own, reported as it came.
x_client() {
  local attempt err status
  for attempt in 1 2 3 4 5; do
    { err="$(command "$@" 2>&1 >&3 3>&-)" && status=0 || status=$?; } 3>&1
    if [ "$status" -eq 0 ] || [ "$attempt" -eq 5 ] || ! grep -qiE "open (display|X server)" <<<"$err"; then
      [ -z "$err" ] || printf '%s\n' "$err" >&2
      return "$status"
    fi
    sleep 0.1
  done
}
xdotool() { x_client xdotool "$@"; }
xwininfo() { x_client xwininfo "$@"; }
import() { x_client import "$@"; }
