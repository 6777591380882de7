#!/usr/bin/env bash
# wine_run.sh PROGRAM.exe [ARGS...]: how the cross-built tests run under Wine.
# On a busy machine, Wine now and then ends a program before the program has started. It
# then exits with a failure in a few hundredths of a second, having printed nothing, not
# even the test runner's first line. That start, and only that one, is tried once more, and
# this script says so. A program that printed anything and then failed is never run again.
# Output is held until the program ends, so its standard output and error stay apart.
set -u
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
wine "$@" >"$out" 2>"$err"
status=$?
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
  echo "wine_run: wine ended $(basename "$1") with status $status before it printed anything; starting it once more" >&2
  wine "$@"
  exit $?
fi
cat "$out"
cat "$err" >&2
exit "$status"
