// control_harness.h: the player's keys on the window of their own floor, built as the
// program builds its window, with nothing above it (tests/support/test_window.h).
#pragma once

#include "control/control_window.h"
#include "tests/support/test_window.h"

namespace frost::testing {

using ControlHarness = FloorHarness<ControlWindow>;

}  // namespace frost::testing
