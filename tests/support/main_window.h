// main_window.h: the window a replay runs on in tests: the program's own TMainForm, with
// SDL's bitmap reader, as frostvale --replay makes it.
#pragma once

#include <memory>
#include <utility>

#include "app/main_form.h"
#include "platform/sdl/bitmap_file.h"

namespace frost::testing {

inline std::unique_ptr<ControlWindow> make_main_window(TApplication& app, WindowServices services) {
  app.set_bitmap_reader(&sdl_bitmap_reader());
  return MakeMainForm(app, std::move(services));
}

}  // namespace frost::testing
