// screens_harness.h: the screens on the window of their own floor, built as the program
// builds its window, with nothing above it (tests/support/test_window.h).
#pragma once

#include "screens/screens_window.h"
#include "tests/support/test_window.h"

namespace frost::testing {

using ScreensHarness = FloorHarness<ScreensWindow>;

}  // namespace frost::testing
