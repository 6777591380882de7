# xvfb_display.sh: sourced by the end-to-end tests: starts Xvfb on a free display number and
# stops it (and the program, if $game holds its pid) when the test ends.
#   start_xvfb <width> <height>    exports DISPLAY
start_xvfb() {
  local width="$1" height="$2" n
  display=""
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "no free X display number"; exit 1; }
  Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap stop_all EXIT
  export DISPLAY="$display"
  for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "Xvfb did not start"; exit 1
}

game=""
xvfb=""
stop_all() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
