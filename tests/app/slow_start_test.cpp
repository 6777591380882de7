// slow_start_test.cpp: the game's start on a machine so slow that building the window outlasts
// several timer periods: the window is still created, shown, sized and activated before any
// tick, so the attract mode finds the sound library loaded.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/live_main_window.h"

namespace frost::testing {
namespace {

TEST(SlowStart, EveryTimerWaitsForTheActivationAndTheIntroPlaysOn) {
  LiveMainWindow w(7u);
  std::vector<int> cool_cue_times;
  w.form.DGCAudio1->set_cue_observer([&](int slot, Cue) {
    if (slot == static_cast<int>(SoundSlot::IntroMusic)) cool_cue_times.push_back(static_cast<int>(w.app.clock().now_ms()));
  });
  // Building the window took two seconds, twenty periods of TimerCool; the size and the
  // activation arrive half a second later still, one after the other, as from an early window.
  w.real.advance(2000);
  w.system.arrive(w.real.now_ms() + 500, ResizeEvent{1280, 1024});
  w.system.arrive(w.real.now_ms() + 900, ActivateEvent{});
  w.system.arrive(w.real.now_ms() + 900 + 450, KeyDownEvent{VK_ESCAPE, 0});
  w.app.Run(w.form);

  EXPECT_TRUE(w.app.shown_messages().empty()) << "first message: " << w.app.shown_messages().front();
  EXPECT_EQ(w.form.DGCSoundLib1->Count(), 13) << "the library file was loaded at activation";
  // The resize plays the intro at 0; then TimerCool every 100 ms from the activation; Esc at
  // 450 plays it once more on its way out.
  EXPECT_EQ(cool_cue_times, (std::vector<int>{0, 100, 200, 300, 400, 450}));
}

}  // namespace
}  // namespace frost::testing
