#!/usr/bin/env bash
# compare_replays.sh LINUX_FROSTVALE LINUX_DAT WINDOWS_FROSTVALE_EXE WINDOWS_DAT JOBS REPLAY...
# Runs every replay file on the Linux build and, under Wine, on the Windows build, each in a
# fresh folder of its own (tests/replay/replay_in_scratch.sh), and compares the two outputs
# byte for byte (cmp, nothing stripped). Prints one line per difference and a summary; exits
# 1 when any output differs or any run fails.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
linux=$1 linux_dat=$2 windows=$3 windows_dat=$4 jobs=$5
shift 5
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

compare_one() {
  local replay=$1 name
  name=$(basename "$replay" .replay)
  if ! bash "$here/../replay/replay_in_scratch.sh" "$linux" "$linux_dat" "$replay" >"$results/$name.linux" 2>"$results/$name.linux.err"; then
    echo "FAIL $replay: the Linux build failed: $(head -c 300 "$results/$name.linux.err")"
    return 0
  fi
  if ! FROSTVALE_EMULATOR=wine bash "$here/../replay/replay_in_scratch.sh" "$windows" "$windows_dat" "$replay" \
      >"$results/$name.windows" 2>"$results/$name.windows.err"; then
    echo "FAIL $replay: the Windows build failed: $(head -c 300 "$results/$name.windows.err")"
    return 0
  fi
  if cmp -s "$results/$name.linux" "$results/$name.windows"; then
    echo "SAME $replay $(wc -c <"$results/$name.linux") bytes"
  else
    echo "DIFF $replay: $(cmp "$results/$name.linux" "$results/$name.windows" 2>&1 | head -1)"
  fi
  rm -f "$results/$name".*
}
export -f compare_one
export here linux linux_dat windows windows_dat results

printf '%s\0' "$@" | xargs -0 -n 1 -P "$jobs" bash -c 'compare_one "$1"' _ >"$results/log"
grep -v '^SAME ' "$results/log" || true
same=$(grep -c '^SAME ' "$results/log" || true)
echo "compare_replays: $same of $# replay outputs byte-identical on Linux and Windows"
[[ $same -eq $# ]]
