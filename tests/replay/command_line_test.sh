#!/usr/bin/env bash
# command_line_test.sh FROSTVALE: the options the program takes, and how it refuses others.
# None of these may open a window: DISPLAY is cleared so that an attempt would fail.
# FROSTVALE_EMULATOR (wine, for a Windows build) runs the program when set.
set -uo pipefail
frostvale=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"  # no dat/ here
unset DISPLAY WAYLAND_DISPLAY
failures=0

expect() {  # expect DESCRIPTION WANTED_STATUS WANTED_STDOUT_PATTERN WANTED_STDERR_PATTERN -- ARGS...
  local what=$1 status=$2 out_pattern=$3 err_pattern=$4
  shift 5
  local out err got
  out=$(${FROSTVALE_EMULATOR:-} "$frostvale" "$@" 2>"$scratch/err")
  got=$?
  err=$(cat "$scratch/err")
  if [[ $got != "$status" ]] || ! grep -Eq -- "$out_pattern" <<<"$out" || ! grep -Eq -- "$err_pattern" <<<"$err"; then
    echo "FAIL: $what: status $got (wanted $status)"
    echo "  stdout: ${out:0:300}"
    echo "  stderr: ${err:0:300}"
    failures=$((failures + 1))
  fi
}

printf 'seed 3\nat 10 dump\nat 20 key Nope\n' >"$scratch/bad.replay"
printf 'seed 3\nat 250 dump\n' >"$scratch/good.replay"

expect "--help lists --replay" 0 '--replay FILE' '^$' -- --help
expect "an unknown option" 2 '^$' '^frostvale: unknown option "--fast"' -- --fast
expect "--replay without a file" 2 '^$' '^frostvale: --replay needs a FILE' -- --replay
expect "a replay file that is not there" 2 '^$' "^frostvale: $scratch/none.replay:0: cannot be read" \
  -- --replay "$scratch/none.replay"
expect "a bad line runs nothing" 2 '^$' "^frostvale: $scratch/bad.replay:3: unknown key \"Nope\"$" \
  -- --replay "$scratch/bad.replay"
# Without dat/ the sound library is missing: still no window, and the dump tells of the message.
expect "a replay needs no display" 0 'message "SFX-error\. Reinstall!"' '^$' -- --replay "$scratch/good.replay"

exit $((failures > 0))
