// live_schedule_test.cpp: the live loop's virtual time on a real clock that a test moves: slow
// start-ups, late ticks, stalls and inputs between overdue timers.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/headless/headless_host.h"
#include "platform/widgets/live_schedule.h"
#include "platform/widgets/timer.h"
#include "tests/support/fake_system.h"

namespace frost {
namespace {

using testing::FakeSystem;
using testing::kRealClockStartMs;


struct LiveWindow {
  LiveWindow() {
    schedule.set_event_observer([this](std::int64_t at, const Event& e) {
      if (const auto* key = std::get_if<KeyDownEvent>(&e)) log.push_back("key " + std::to_string(key->key) + " @" + std::to_string(at));
    });
    schedule.set_stall_observer([this](std::int64_t at, std::int64_t ms) {
      log.push_back("stall " + std::to_string(ms) + " @" + std::to_string(at));
    });
    form.OnActivate = [this](TObject*) { log.push_back("activate @" + std::to_string(app.clock().now_ms())); };
    form.OnKeyDown = [this](TObject*, TKey& key, TShiftState) {
      if (key == 'Q') form.Close();
    };
  }
  TTimer& timer(const std::string& name, int interval_ms) {
    timers.push_back(std::make_unique<TTimer>(name, app.timers()));
    TTimer& t = *timers.back();
    t.SetInterval(interval_ms);
    t.OnTimer = [this, name](TObject*) {
      log.push_back(name + " @" + std::to_string(app.clock().now_ms()));
    };
    return t;
  }
  void run() {
    app.Start(form);
    app.RunUntil([] { return false; });
  }

  VirtualClock real{kRealClockStartMs};
  FakeSystem system{real};
  LiveSchedule schedule{real, system};
  HeadlessHost host{640, 480};
  TApplication app{schedule.clock(), schedule, host};
  TForm form{"Window", app};
  std::vector<std::unique_ptr<TTimer>> timers;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(LiveSchedule, NoTimerTicksBeforeTheActivationHoweverLongTheStartTakes) {
  LiveWindow w;
  w.timer("Cool", 100);
  w.timer("High", 200);
  // Building the window took a second and a half, and the activation comes later still.
  w.real.advance(1500);
  w.system.arrive(w.real.now_ms() + 700, ActivateEvent{});
  w.system.arrive(w.real.now_ms() + 700 + 250, KeyDownEvent{'Q', 0});
  w.run();
  EXPECT_EQ(w.log, (Log{"activate @0", "Cool @100", "Cool @200", "High @200", "key 81 @250"}));
}

TEST(LiveSchedule, ALateTickKeepsItsDueTimeAndTheMissedOnesFireAtOnceInOrder) {
  LiveWindow w;
  w.timer("Spel", 100);
  w.system.arrive(0, ActivateEvent{});
  // The tick at 100 takes 250 ms of real time: the ticks due at 200 and 300 are late, fire
  // at once with their own times, and the schedule stays on the hundreds.
  w.timers[0]->OnTimer = [&w](TObject*) {
    const std::int64_t t = w.app.clock().now_ms();
    w.log.push_back("Spel @" + std::to_string(t));
    if (t == 100) w.real.advance(250);
  };
  w.system.arrive(w.real.now_ms() + 520, KeyDownEvent{'Q', 0});
  w.run();
  EXPECT_EQ(w.log, (Log{"activate @0", "Spel @100", "Spel @200", "Spel @300", "Spel @400", "Spel @500", "key 81 @520"}));
}

TEST(LiveSchedule, AnInputWaitsForTheTimersDueBeforeItAndGoesBeforeThoseDueWithIt) {
  LiveWindow w;
  w.timer("A", 100);
  w.system.arrive(0, ActivateEvent{});
  // A slow key handler: the next key is read at 390, after the ticks at 200 and 300 it let
  // fall behind; a key at exactly 400 goes before the tick at 400.
  const std::int64_t start = w.real.now_ms();
  w.system.arrive(start + 150, KeyDownEvent{'A', 0});
  w.system.arrive(start + 390, KeyDownEvent{'B', 0});
  w.system.arrive(start + 400, KeyDownEvent{'C', 0});
  w.system.arrive(start + 450, KeyDownEvent{'Q', 0});
  w.form.OnKeyDown = [&w](TObject*, TKey& key, TShiftState) {
    if (key == 'A') w.real.advance(240);  // read at 150, the handler ends at 390
    if (key == 'Q') w.form.Close();
  };
  w.run();
  EXPECT_EQ(w.log, (Log{"activate @0", "A @100", "key 65 @150", "A @200", "A @300", "key 66 @390", "key 67 @400",
                        "A @400", "key 81 @450"}));
}

TEST(LiveSchedule, AStallOverASecondIsLeftOutInsteadOfFiringEveryMissedTick) {
  LiveWindow w;
  w.timer("A", 100);
  w.system.arrive(0, ActivateEvent{});
  w.timers[0]->OnTimer = [&w](TObject*) {
    const std::int64_t t = w.app.clock().now_ms();
    w.log.push_back("A @" + std::to_string(t));
    if (t == 200) w.real.advance(60000);  // the laptop slept a minute
  };
  w.system.arrive(w.real.now_ms() + 60000 + 350, KeyDownEvent{'Q', 0});
  w.run();
  // The tick due at 300 is noticed at 60,200: the 59,900 ms late are left out, and the game
  // goes on from 300 as if the minute had not been.
  EXPECT_EQ(w.log, (Log{"activate @0", "A @100", "A @200", "stall 59900 @300", "A @300", "A @400", "key 81 @450"}));
}

// A replay puts an input at t before the timers due at t. An input the loop reads only after
// the timers of its millisecond have fired (it came during their handlers, or piled up during a
// stall that is left out) must therefore take effect a millisecond later, or its replay would
// run it before them.
TEST(LiveSchedule, AnInputReadAfterTheTicksOfItsMillisecondTakesEffectAfterThem) {
  LiveWindow w;
  w.timer("A", 100);
  w.system.arrive(0, ActivateEvent{});
  const std::int64_t start = w.real.now_ms();
  w.timers[0]->OnTimer = [&w, start](TObject*) {
    const std::int64_t t = w.app.clock().now_ms();
    w.log.push_back("A @" + std::to_string(t));
    if (t == 100) w.system.arrive(w.real.now_ms(), KeyDownEvent{'B', 0});  // in the same millisecond
    if (t == 200) {
      w.system.arrive(start + 1000, KeyDownEvent{'C', 0});  // during a hang of 1.5 s
      w.real.advance(1500);
    }
  };
  w.system.arrive(start + 1700 + 150, KeyDownEvent{'Q', 0});
  w.run();
  EXPECT_EQ(w.log, (Log{"activate @0", "A @100", "key 66 @101", "A @200", "stall 1400 @300", "A @300",
                        "key 67 @301", "A @400", "key 81 @450"}));
}

}  // namespace
}  // namespace frost
