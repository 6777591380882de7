// slow_start_test.cpp: the game's start on a machine so slow that building the window outlasts
// several timer periods: the window is still created, shown, sized and activated before any
// tick, so the attract mode finds the sound library loaded.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/main_form.h"
#include "platform/audio/silent_output.h"
#include "platform/headless_host.h"
#include "platform/live_schedule.h"
#include "platform/sdl/bitmap_file.h"
#include "support/fake_system.h"

namespace frost::testing {
namespace {

TEST(SlowStart, EveryTimerWaitsForTheActivationAndTheIntroPlaysOn) {
  ManualClock real;
  FakeSystem system{real};
  LiveSchedule schedule{real, system};
  HeadlessHost host{1280, 1024};
  TApplication app{schedule.clock(), schedule, host};
  app.set_bitmap_reader(&sdl_bitmap_reader());
  Random random;
  std::vector<int> cool_cue_times;
  TMainForm form(app, WindowServices{random, [] { return 7u; }, open_silent_output});
  form.DGCAudio1->set_cue_observer([&](int slot, Cue) {
    if (slot == static_cast<int>(SoundSlot::IntroMusic)) cool_cue_times.push_back(static_cast<int>(app.clock().now_ms()));
  });
  // Building the window took two seconds, twenty periods of TimerCool; the size and the
  // activation arrive half a second later still, one after the other, as from an early window.
  real.advance(2000);
  system.arrive(real.now_ms() + 500, ResizeEvent{1280, 1024});
  system.arrive(real.now_ms() + 900, ActivateEvent{});
  system.arrive(real.now_ms() + 900 + 450, KeyDownEvent{VK_ESCAPE, 0});
  app.Run(form);

  EXPECT_TRUE(app.shown_messages().empty()) << "first message: " << app.shown_messages().front();
  EXPECT_EQ(form.DGCSoundLib1->Count(), 13) << "the library file was loaded at activation";
  // The resize plays the intro at 0; then TimerCool every 100 ms from the activation; Esc at
  // 450 plays it once more on its way out.
  EXPECT_EQ(cool_cue_times, (std::vector<int>{0, 100, 200, 300, 400, 450}));
}

}  // namespace
}  // namespace frost::testing
