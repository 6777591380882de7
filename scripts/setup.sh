#!/usr/bin/env bash
# setup.sh: installs what is missing on a Debian machine, builds the game, then plays or tests.
#   bash scripts/setup.sh play   build the game and its data (no tests) and start it
#   bash scripts/setup.sh test   build and run every test; then the same suite built with
#                                AddressSanitizer and UndefinedBehaviorSanitizer, a soak of a
#                                million random commands and a minute of each fuzzer on it;
#                                then the Windows build under Wine (its suites, replays
#                                compared with the Linux build's, the end-to-end run), the
#                                release packages checked, and the browser build and its
#                                checks in headless Chromium
#   bash scripts/setup.sh windows   cross-build the Windows game (build-windows/) and its zip
#   bash scripts/setup.sh web    build the page into build-web/ (and its zip)
#   bash scripts/setup.sh serve  build the page and serve it on 127.0.0.1
set -euo pipefail

mode="${1:-play}"
# The modes above, told before anything is installed or built when the one asked for is none.
usage() { awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "${BASH_SOURCE[0]}"; }
case "$mode" in
  play | test | windows | web | serve) ;;
  help | -h | --help) usage; exit 0 ;;
  *) { echo "setup.sh: there is no mode \"$mode\""; usage; } >&2; exit 2 ;;
esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

install_missing() {
  local wanted missing=()
  mapfile -t wanted < <(grep -hv '^#' "$@" | sed '/^\s*$/d')
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: the Linux build, whole or only the targets named.
build() {
  cmake --preset default >/dev/null
  cmake --build --preset default ${1:+--target "$@"}
}

# The sanitizer build: the whole suite again, then the long runs side by side: the soak in two
# halves of half a million commands (their own scratch folders), the three fuzzers for a minute
# each. Any sanitizer report, a leak included, fails the run.
sanitizer_checks() {
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize
  ctest --preset sanitize
  local logs pids=() status=0 half
  logs=$(mktemp -d)
  for half in 1 2; do
    ASAN_OPTIONS=detect_leaks=1:max_malloc_fill_size=0:quarantine_size_mb=32 \
      build-sanitize/frost_soak --commands 500000 --seed "$half" >"$logs/soak$half" 2>&1 &
    pids+=($!)
  done
  bash tests/fuzz/run.sh build-sanitize "${FROST_FUZZ_SECONDS:-60}" >"$logs/fuzz" 2>&1 || status=1
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  cat "$logs/soak1" "$logs/soak2" "$logs/fuzz"
  awk '/^frost_soak: [0-9]+ commands/ { n += $2 } END { print "soak under ASan+UBSan: " n " commands in all" }' \
    "$logs/soak1" "$logs/soak2"
  rm -rf "$logs"
  return $status
}

# Wine in a prefix of its own, made fresh in a temporary folder, quiet, with no display needed
# for the headless runs (SDL's dummy drivers).
start_wine() {
  export WINEPREFIX WINEDEBUG=-all
  WINEPREFIX=$(mktemp -d)/wine
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
  DISPLAY= wineboot -i >/dev/null 2>&1
  wineserver -w
}

build_windows() {
  cmake --preset windows >/dev/null
  cmake --build --preset windows
  cmake --build --preset windows --target package
}

# The Debian package of the Linux build, checked (tests/release/check_deb.sh).
release_checks() {
  cmake --build --preset default --target package
  bash tests/release/check_deb.sh build
}

# The Windows build's own suites under Wine, then every replay fixture and 200 random replay
# files of at least two minutes' play each, run on both builds and compared byte for byte;
# the zip's contents; the zip unpacked and played under Xvfb and Wine.
windows_checks() {
  ctest --preset windows
  local corpus
  corpus=$(mktemp -d)
  build/frost_replay_corpus "$corpus" 200 "${FROST_CORPUS_SEED:-1}"
  bash tests/windows/compare_replays.sh build/frostvale build/dat build-windows/frostvale.exe build-windows/dat \
    "$(nproc)" tests/replay/fixtures/*.replay "$corpus"/*.replay
  rm -rf "$corpus"
  bash tests/windows/check_zip.sh build-windows
  bash tests/windows/wine_session_test.sh build-windows/frostvale-*-win64.zip
}

# The browser build: emscripten, Node.js and Chromium from Debian, the libraries from
# third_party/ built once into build-web-libs/, the pictures and sounds from the desktop
# build, and puppeteer-core (pinned in tests/web/package-lock.json) for the checks.
web_build() {
  install_missing scripts/packages.txt scripts/web/packages.txt
  # Debian's npm, unless the Node.js installed brings its own.
  command -v npm >/dev/null || printf 'npm\n' | install_missing /dev/stdin
  build
  bash scripts/web/build_libraries.sh third_party build-web-libs/work build-web-libs/prefix
  cmake --preset web >/dev/null
  cmake --build --preset web
}

web_checks() {
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  bash tests/web/check_web.sh build build-web
}

# Runs a stage and says how long it took, so CI's time can be read stage by stage.
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "setup.sh: $name took $((SECONDS - start)) s"
}

case "$mode" in
  web)
    web_build
    echo "The page: build-web/frostvale.html (bash scripts/setup.sh serve serves it)"
    exit 0
    ;;
  serve)
    web_build
    exec node scripts/web/serve.js build-web
    ;;
esac

case "$mode" in
  play) install_missing scripts/packages.txt ;;
  windows) install_missing scripts/packages.txt scripts/packages-windows.txt ;;
  test)
    install_missing scripts/packages.txt scripts/packages-windows.txt scripts/packages-release.txt \
      scripts/web/packages.txt
    ;;
esac
case "$mode" in
  play) timed "the game's build" build frost_game ;;  # the program and dat/, no tests
  test) timed "the Linux build" build ;;
esac

case "$mode" in
  windows)
    build_windows
    ls -l build-windows/frostvale-*-win64.zip
    ;;
  play)
    # The game finds dat/ and its high-score file in the working folder: the build folder.
    cd build && exec ./frostvale
    ;;
  test)
    timed "the Linux suite" ctest --preset default
    timed "the Debian package" release_checks
    timed "the sanitizer build, soak and fuzzers" sanitizer_checks
    start_wine
    timed "the Windows build" build_windows
    timed "the Windows checks under Wine" windows_checks
    timed "the browser build" web_build
    timed "the browser checks in headless Chromium" web_checks
    ;;
esac
