#!/usr/bin/env bash
# setup_script_test.sh SOURCE_DIR: what scripts/setup.sh installs, builds and runs for a mode,
# run on a copy of the script with every program it calls replaced by one that notes its
# arguments: a mode that does not exist installs and builds nothing, play builds only the
# game, test builds everything.
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# The copy: the script, its package lists, and a "built" game that notes its start.
mkdir -p "$scratch/repo/scripts/web" "$scratch/repo/build" "$scratch/bin"
cp "$source_dir/scripts/setup.sh" "$source_dir"/scripts/packages*.txt "$scratch/repo/scripts/"
cp "$source_dir/scripts/web/packages.txt" "$scratch/repo/scripts/web/"
calls="$scratch/calls"
note() { printf '#!/usr/bin/env bash\necho "%s $*" >>"%s"\n%s\n' "$1" "$calls" "$2" >"$3"; chmod +x "$3"; }
note frostvale 'exit 0' "$scratch/repo/build/frostvale"
for program in cmake apt-get sudo npm node wineboot wineserver; do note "$program" 'exit 0' "$scratch/bin/$program"; done
note dpkg-query 'printf "install ok installed"' "$scratch/bin/dpkg-query"
note ctest 'exit 1' "$scratch/bin/ctest"  # the test mode stops at its first suite

check() {  # check MODE WANTED_STATUS WANTED_STDERR_PATTERN WANTED_CALLS...
  local mode=$1 status=$2 err_pattern=$3 got err
  shift 3
  : >"$calls"
  PATH="$scratch/bin:$PATH" bash "$scratch/repo/scripts/setup.sh" ${mode:+"$mode"} >/dev/null 2>"$scratch/err"
  got=$?
  err=$(cat "$scratch/err")
  local wanted got_calls
  wanted=$(printf '%s\n' "$@")
  got_calls=$(grep -v '^dpkg-query ' "$calls")
  if [[ $got != "$status" ]] || ! grep -Eq -- "$err_pattern" <<<"$err" || [[ $got_calls != "${wanted%$'\n'}" ]]; then
    echo "FAIL: setup.sh ${mode:-(no mode)}: status $got (wanted $status)"
    echo "  stderr: ${err:0:300}"
    echo "  calls:"; sed 's/^/    /' <<<"$got_calls"
    echo "  wanted:"; printf '    %s\n' "$@"
    failures=$((failures + 1))
  fi
}

check tset 2 '^setup\.sh: there is no mode "tset"'
[[ -s $calls ]] && { echo "FAIL: a mode that does not exist looked at the packages"; failures=$((failures + 1)); }
check --fast 2 'bash scripts/setup.sh play '
check play 0 '' "cmake --preset default" "cmake --build --preset default --target frost_game" "frostvale "
check "" 0 '' "cmake --preset default" "cmake --build --preset default --target frost_game" "frostvale "
check test 1 '' "cmake --preset default" "cmake --build --preset default" "ctest --preset default"

exit $((failures > 0))
