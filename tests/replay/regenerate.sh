#!/usr/bin/env bash
# regenerate.sh [BUILD_DIR]: rewrites every fixtures/*.dump from the current program (default
# build folder: build/). For a maintainer after a deliberate rule change: review the diff
# (git diff tests/replay/fixtures) before committing it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-"$here/../../build"}
for replay in "$here"/fixtures/*.replay; do
  bash "$here/replay_in_scratch.sh" "$build/frostvale" "$build/dat" "$replay" >"${replay%.replay}.dump"
  echo "wrote ${replay%.replay}.dump"
done
