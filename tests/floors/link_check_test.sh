#!/usr/bin/env bash
# link_check_test.sh: the build's floor checks at work on a small project of two floors. A
# lower floor that calls the one above fails the build; a floor forbidden SDL that links it
# fails the configuration, and so does a test program of the lower floor that links the upper
# one; the same project without the faults builds.
set -euo pipefail
source_root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_project() {  # $1: folder, $2: 1 to plant the upward call, $3: 1 to link SDL below,
                  # $4: 1 to link the lower floor's test with the upper floor
  mkdir -p "$1/cmake"
  cp "$source_root/cmake/floors.cmake" "$source_root/cmake/floor_check_main.cpp" "$1/cmake/"
  cat >"$1/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(floors_probe LANGUAGES CXX)
include(cmake/floors.cmake)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
add_library(upper STATIC upper.cpp)
add_library(lower STATIC lower.cpp)
target_link_libraries(upper PUBLIC lower)
if($3)
  target_link_libraries(lower PRIVATE PkgConfig::SDL2)
endif()
frost_floor_check(lower)
frost_floor_check(upper)
frost_forbid_sdl(lower upper)
frost_floor_library(game lower)
frost_floor_library(screens upper)
add_executable(game_tests game_test.cpp)
target_link_libraries(game_tests PRIVATE lower)
if($4)
  target_link_libraries(game_tests PRIVATE upper)
endif()
frost_floor_test(game_tests game)
CMAKE
  printf 'int lower_value();\nint main() { return lower_value() == 1 ? 0 : 1; }\n' >"$1/game_test.cpp"
  echo 'int upper_value() { return 2; }' >"$1/upper.cpp"
  if [ "$2" = 1 ]; then
    printf 'int upper_value();\nint lower_value() { return upper_value() + 1; }\n' >"$1/lower.cpp"
  else
    echo 'int lower_value() { return 1; }' >"$1/lower.cpp"
  fi
}

build() { cmake -S "$1" -B "$1/build" -G Ninja >"$1/log" 2>&1 && cmake --build "$1/build" >>"$1/log" 2>&1; }

make_project "$work/clean" 0 0 0
build "$work/clean" || { cat "$work/clean/log"; echo "FAIL: the clean project did not build"; exit 1; }

make_project "$work/upward" 1 0 0
if build "$work/upward"; then echo "FAIL: a call from the lower floor to the upper one built"; exit 1; fi
grep -q "upper_value" "$work/upward/log" || { cat "$work/upward/log"; echo "FAIL: the failure does not name the call"; exit 1; }

make_project "$work/sdl" 0 1 0
if build "$work/sdl"; then echo "FAIL: a floor forbidden SDL linked it and configured"; exit 1; fi
grep -q "lower must not need SDL" "$work/sdl/log" || { cat "$work/sdl/log"; echo "FAIL: no word of the SDL link"; exit 1; }
make_project "$work/test" 0 0 1
if build "$work/test"; then echo "FAIL: a test of the lower floor linked the upper one and configured"; exit 1; fi
grep -q "game_tests tests the game floor, but it links upper of the screens floor" "$work/test/log" ||
  { cat "$work/test/log"; echo "FAIL: no word of the test's upward link"; exit 1; }
echo "PASS"
