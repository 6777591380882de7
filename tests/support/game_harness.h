// game_harness.h: the whole game in one object for tests: the program's own window, its
// pictures read with SDL's bitmap reader, its sound library from dat/.
#pragma once

#include "app/main_form.h"
#include "platform/sdl/bitmap_file.h"
#include "tests/support/window_harness.h"

namespace frost::testing {

class GameHarness : public WindowHarness<TMainForm> {
 public:
  explicit GameHarness(int display_width = 1024, int display_height = 768)
      : WindowHarness(display_width, display_height, sdl_bitmap_reader()) {}
};

}  // namespace frost::testing
