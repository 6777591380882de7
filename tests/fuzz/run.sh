#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS [TARGET...]: runs the fuzz targets (all three by default) side by
# side for SECONDS each, from the seed corpus the build made, and fails if any of them finds
# a crash, a leak, a hang or an allocation of more than 1 MB (no input reaches 64 KB, and no
# reader may reserve more than its input holds). Findings are kept in BUILD_DIR/fuzz-findings.
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_sound_library fuzz_high_score fuzz_replay_file)

seeds_of() {
  case "$1" in
    fuzz_sound_library) echo sound ;;
    fuzz_high_score) echo highscore ;;
    fuzz_replay_file) echo replay ;;
    *) echo "run.sh: unknown fuzz target $1" >&2; exit 2 ;;
  esac
}

findings="$build/fuzz-findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$findings"
pids=()
for target in "${targets[@]}"; do
  seeds="$build/fuzz-seeds/$(seeds_of "$target")"
  [ -d "$seeds" ] || { echo "run.sh: no seeds in $seeds (build the sanitize preset first)" >&2; exit 2; }
  mkdir -p "$scratch/$target"
  # The first folder takes what the run finds; the seeds stay as the build made them.
  "$build/$target" -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=1 -rss_limit_mb=1024 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$scratch/$target" "$seeds" >"$scratch/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$target.log" | grep -o '[0-9]*$')
    echo "$target: ${runs:-?} inputs in ${seconds} s, nothing found"
  else
    echo "$target: FAILED, see below; the input is kept in $findings" >&2
    tail -n 60 "$scratch/$target.log" >&2
    status=1
  fi
done
exit $status
