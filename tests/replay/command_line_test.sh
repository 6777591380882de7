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
expect "--help lists the keys" 0 'Keys: F1 new game, F2 the high-score table' '^$' -- --help
expect "an unknown option" 2 '^$' '^frostvale: unknown option "--fast"' -- --fast
expect "--replay without a file" 2 '^$' '^frostvale: --replay needs a FILE' -- --replay
expect "a replay file that is not there" 2 '^$' "^frostvale: $scratch/none.replay:0: cannot be read" \
  -- --replay "$scratch/none.replay"
expect "a bad line runs nothing" 2 '^$' "^frostvale: $scratch/bad.replay:3: unknown key \"Nope\"$" \
  -- --replay "$scratch/bad.replay"
# Without dat/ the sound library is missing: still no window, and the dump tells of the message.
expect "a replay needs no display" 0 'message "SFX-error\. Reinstall!"' '^$' -- --replay "$scratch/good.replay"

# The files a session writes at its end are proved writable before anything is played: each
# of these ends at once, before the window would open.
mkdir "$scratch/taken.replay.part"
refused() {  # refused DESCRIPTION OPTION STEP -- ARGS...: status 2 naming the option and the failed step
  local what=$1 option=$2 step=$3
  shift 4
  expect "$what" 2 '^$' "^frostvale: $option .* cannot be written: $step" -- "$@"
}
refused "--record in a folder that is not there" --record "Cannot create .*x\.replay\.part" \
  -- --record "$scratch/none/x.replay"
refused "--dump-on-exit in a folder that is not there" --dump-on-exit "Cannot create" \
  -- --dump-on-exit "$scratch/none/x.dump"
refused "--watch's --dump-on-exit in a folder that is not there" --dump-on-exit "Cannot create" \
  -- --watch "$scratch/good.replay" --dump-on-exit "$scratch/none/x.dump"
refused "--record below a file" --record "Cannot (remove the old|create)" -- --record "$scratch/good.replay/x.replay"
refused "--record naming a folder" --record "Cannot replace" -- --record "$scratch"
refused "--record whose temporary name is a folder" --record "Cannot remove the old" \
  -- --record "$scratch/taken.replay"
if [[ -n ${FROSTVALE_EMULATOR:-} ]]; then  # Windows renames over no read-only file
  printf 'kept\n' >"$scratch/read-only.replay"
  chmod a-w "$scratch/read-only.replay"
  refused "--record over a read-only file" --record "Cannot replace" -- --record "$scratch/read-only.replay"
fi
expect "--record and --dump-on-exit naming one file" 2 '^$' \
  "^frostvale: --record and --dump-on-exit both name .*same\.replay" \
  -- --record "$scratch/same.replay" --dump-on-exit "$scratch/./same.replay"
# The check never touches a file already there: the recording it would replace keeps its bytes.
printf 'an earlier session\n' >"$scratch/earlier.replay"
refused "--record over an earlier file, the dump refused" --dump-on-exit "Cannot create" \
  -- --record "$scratch/earlier.replay" --dump-on-exit "$scratch/none/x.dump"
[[ $(cat "$scratch/earlier.replay") == "an earlier session" ]] || { echo "FAIL: the check changed the file"; failures=$((failures + 1)); }
[[ ! -e $scratch/earlier.replay.part && ! -e $scratch/none ]] || { echo "FAIL: the check left files behind"; failures=$((failures + 1)); }

exit $((failures > 0))
