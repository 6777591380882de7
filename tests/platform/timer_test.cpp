// timer_test.cpp: the timer rules the game leans on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/timer.h"
#include "platform/widgets/timer_list.h"

namespace frost {
namespace {

struct Ticks {
  VirtualClock clock;
  TimerList list{clock};
  std::vector<std::int64_t> at;

  std::unique_ptr<TTimer> make(int interval_ms, bool enabled = true) {
    auto t = std::make_unique<TTimer>("T", list);
    t->SetInterval(interval_ms);
    t->SetEnabled(enabled);
    t->OnTimer = [this](TObject*) { at.push_back(clock.now_ms()); };
    return t;
  }
  // Advances in 1 ms steps, the way a loop that wakes on time would see it.
  void run_until(std::int64_t t) {
    while (clock.now_ms() < t) {
      clock.advance(1);
      list.fire_due([](TTimer& timer) { timer.OnTimer(&timer); });
    }
  }
};

TEST(Timer, TicksEveryIntervalWhileEnabled) {
  Ticks t;
  auto timer = t.make(100);
  t.run_until(350);
  EXPECT_EQ(t.at, (std::vector<std::int64_t>{100, 200, 300}));
  timer->SetEnabled(false);
  t.run_until(700);
  EXPECT_EQ(t.at.size(), 3u);
}

TEST(Timer, SameIntervalChangesNothingDifferentOneRestartsThePeriod) {
  Ticks t;
  auto timer = t.make(100);
  t.run_until(60);
  timer->SetInterval(100);  // same value: the tick at 100 stays
  t.run_until(120);
  EXPECT_EQ(t.at, (std::vector<std::int64_t>{100}));
  t.run_until(150);
  timer->SetInterval(51);  // a new period from 150
  t.run_until(260);
  EXPECT_EQ(t.at, (std::vector<std::int64_t>{100, 201, 252}));
}

TEST(Timer, EnablingRestartsThePeriodAndReEnablingAnEnabledTimerDoesNot) {
  Ticks t;
  auto timer = t.make(100, false);
  t.run_until(30);
  timer->SetEnabled(true);
  t.run_until(90);
  timer->SetEnabled(true);  // already enabled: nothing changes
  t.run_until(140);
  EXPECT_EQ(t.at, (std::vector<std::int64_t>{130}));
}

TEST(Timer, OneThatFellBehindFiresOnceNotInABurst) {
  Ticks t;
  auto timer = t.make(100);
  t.clock.advance(1000);  // the loop was busy for a second
  t.list.fire_due([](TTimer& timer) { timer.OnTimer(&timer); });
  EXPECT_EQ(t.at, (std::vector<std::int64_t>{1000}));
  t.run_until(1150);
  EXPECT_EQ(t.at, (std::vector<std::int64_t>{1000, 1100}));
}

TEST(Timer, AHandlerThatStopsAnotherDueTimerPreventsItsTick) {
  Ticks t;
  auto first = t.make(100);
  auto second = t.make(100);
  int second_ticks = 0;
  first->OnTimer = [&](TObject*) { second->SetEnabled(false); };
  second->OnTimer = [&](TObject*) { ++second_ticks; };
  t.run_until(100);
  EXPECT_EQ(second_ticks, 0);
}

TEST(Timer, TheFireObserverSeesEachTickWithTheTimeItWasDue) {
  Ticks t;
  auto timer = t.make(100);
  std::vector<std::pair<std::int64_t, std::int64_t>> seen;  // (due, now) before the handler
  t.list.set_fire_observer([&](const TTimer&, std::int64_t due_ms) {
    EXPECT_EQ(t.at.size(), seen.size()) << "the observer comes before the handler";
    seen.push_back({due_ms, t.clock.now_ms()});
  });
  t.run_until(250);
  t.clock.advance(80);  // the loop wakes 30 ms late for the third tick
  t.list.fire_due([](TTimer& timer) { timer.OnTimer(&timer); });
  EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, std::int64_t>>{{100, 100}, {200, 200}, {300, 330}}));
}

}  // namespace
}  // namespace frost
