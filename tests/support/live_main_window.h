// live_main_window.h: the program's own window on the live loop's schedule, as frostvale's
// live session builds it, with no display: a real clock and inputs that the test moves
// (fake_system.h), silent sound, the given seed.
#pragma once

#include <cstdint>

#include "app/main_form.h"
#include "platform/audio/silent_output.h"
#include "platform/headless/headless_host.h"
#include "platform/widgets/live_schedule.h"
#include "platform/sdl/bitmap_file.h"
#include "tests/support/fake_system.h"

namespace frost::testing {

struct LiveMainWindow {
  explicit LiveMainWindow(std::uint32_t seed)
      : form(with_bitmap_reader(app), WindowServices{random, [seed] { return seed; }, open_silent_output}) {}

  VirtualClock real{kRealClockStartMs};
  FakeSystem system{real};
  LiveSchedule schedule{real, system};
  HeadlessHost host{1280, 1024};
  TApplication app{schedule.clock(), schedule, host};
  Random random;
  TMainForm form;

 private:
  // The form reads its pictures while it is built.
  static TApplication& with_bitmap_reader(TApplication& application) {
    application.set_bitmap_reader(&sdl_bitmap_reader());
    return application;
  }
};

}  // namespace frost::testing
