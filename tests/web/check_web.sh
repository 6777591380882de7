#!/usr/bin/env bash
# check_web.sh HOST_BUILD WEB_BUILD [COUNT]: the browser build's checks.
#   0. a message box from a catch block, sleeping, with the page's flags (modal_in_catch.cpp);
#   1. the page in headless Chromium (page_checks.js), against the project's own server, then
#      on a touch-only phone and with games shared as links (phone_checks.js);
#   2. the same C++ on Node.js: every replay fixture and COUNT (default 200) random replays
#      of at least two minutes each must print byte for byte what the desktop build prints.
# Prints how long each part took.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
host=$(realpath "$1")
web=$(realpath "$2")
count="${3:-200}"
jobs="$(nproc)"
status=0

# A message box opened from a catch block and sleeping there, under the page's own flags.
if ! node --no-experimental-fetch "$web/modal_in_catch.js"; then status=1; fi

started=$SECONDS
if ! node "$here/page_checks.js" "$web" "${FROST_WEB_SHOTS:-}"; then status=1; fi
echo "check_web: the page's checks took $((SECONDS - started)) s"

# The page on a touch-only phone, and games shared as links and files.
started=$SECONDS
if ! node "$here/phone_checks.js" "$host" "$web" "${FROST_WEB_SHOTS:-}"; then status=1; fi
echo "check_web: the phone's and the sharing checks took $((SECONDS - started)) s"

started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The runner as a program of its own, so both builds run through the same scratch folder.
cat >"$work/frostvale-node" <<RUNNER
#!/usr/bin/env bash
# This emscripten's output fetches its .wasm by URL on a Node.js that has fetch.
exec node --no-experimental-fetch "$web/frostvale-replay.js" "\$@"
RUNNER
chmod +x "$work/frostvale-node"
# Random play from the soak's generator, kept when it reaches a game over (about one seed
# in five does): the desktop build's output tells.
mkdir -p "$work/candidates" "$work/replays"
"$host/frost_random_replays" "$work/candidates" "$((count * 8))"
linux_one() {
  bash "$here/../replay/replay_in_scratch.sh" "$host/frostvale" "$host/dat" "$1" >"${1%.replay}.linux" 2>&1 || true
}
node_one() {
  bash "$here/../replay/replay_in_scratch.sh" "$work/frostvale-node" "$host/dat" "$1" >"${1%.replay}.node" 2>&1 || true
}
export -f linux_one node_one
export here host work
find "$work/candidates" -name '*.replay' -print0 | xargs -0 -n 1 -P "$jobs" bash -c 'linux_one "$0"'
kept=0
for seed in $(seq 1 $((count * 8))); do
  [ "$kept" -ge "$count" ] && break
  if grep -q '^state \(NameEntry\|ResultShown\)' "$work/candidates/random_$seed.linux"; then
    mv "$work/candidates/random_$seed".* "$work/replays/"
    kept=$((kept + 1))
  fi
done
[ "$kept" -ge "$count" ] || { echo "check_web: only $kept random replays reach a game over"; status=1; }
for fixture in "$here"/../replay/fixtures/*.replay; do
  cp "$fixture" "$work/replays/"
  name=${fixture%.replay}
  [ -f "$name.highscr.qwe" ] && cp "$name.highscr.qwe" "$work/replays/"
  linux_one "$work/replays/$(basename "$fixture")"
done
find "$work/replays" -name '*.replay' -print0 | xargs -0 -n 1 -P "$jobs" bash -c 'node_one "$0"'
compared=0
for linux in "$work"/replays/*.linux; do
  compared=$((compared + 1))
  if ! cmp -s "$linux" "${linux%.linux}.node"; then
    echo "check_web: $(basename "${linux%.linux}") prints differently on Node.js:"
    diff "$linux" "${linux%.linux}.node" | head -20
    status=1
  fi
done
echo "check_web: $compared replays ($kept random ones with a game over) byte-identical check took $((SECONDS - started)) s"
exit $status
