// game_floor_harness.h: the game's rules on the window of their own floor, built as the program
// builds its window, with nothing above it (tests/support/test_window.h).
#pragma once

#include "tests/support/test_window.h"

namespace frost::testing {

using GameFloorHarness = FloorHarness<GameFloorWindow>;

}  // namespace frost::testing
