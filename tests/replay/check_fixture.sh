#!/usr/bin/env bash
# check_fixture.sh FROSTVALE DAT_DIR NAME.replay: the replay's output must equal NAME.dump,
# line for line.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
replay=$3
expected="${replay%.replay}.dump"
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
if ! bash "$here/replay_in_scratch.sh" "$1" "$2" "$replay" >"$actual"; then
  echo "frostvale --replay $replay failed" >&2
  exit 1
fi
if ! diff -u --label "expected $(basename "$expected")" --label "replay output" "$expected" "$actual"; then
  echo "If the rules changed on purpose, run tests/replay/regenerate.sh and review the diff." >&2
  exit 1
fi
