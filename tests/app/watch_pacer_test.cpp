// watch_pacer_test.cpp: a watched replay keeps the replay's own times and only waits for them:
// the viewer's keys change when, in real time, each command comes, never which or in what
// order.
#include <gtest/gtest.h>

#include <vector>

#include "app/watch_pacer.h"
#include "tests/support/fake_system.h"

namespace frost::testing {
namespace {

struct Handed {
  std::int64_t virtual_ms, real_ms;
  friend bool operator==(const Handed&, const Handed&) = default;
};

std::vector<ReplayCommand> keys_at(const std::vector<std::int64_t>& times) {
  std::vector<ReplayCommand> commands;
  for (std::int64_t t : times) {
    ReplayCommand c;
    c.at_ms = t;
    c.action = ReplayAction::Key;
    c.key = VK_LEFT;
    commands.push_back(c);
  }
  return commands;
}

struct Watch {
  explicit Watch(std::vector<std::int64_t> times) : commands(keys_at(times)) {}

  // Plays every command as the loop asks for them (no timers), noting when each came;
  // the viewer's keys arrive at real times counted from the start.
  std::vector<Handed> play(const std::vector<std::pair<std::int64_t, TKey>>& viewer_keys) {
    const std::int64_t start = real.now_ms();
    for (const auto& [at, key] : viewer_keys) viewer.arrive(start + at, KeyDownEvent{key, 0});
    std::vector<Handed> handed;
    try {
      for (;;)
        if (pacer.wait(std::nullopt)) handed.push_back({game.now_ms(), real.now_ms() - start});
    } catch (const ReplayFinished&) {
    }
    return handed;
  }

  std::vector<ReplayCommand> commands;
  VirtualClock real{kRealClockStartMs};
  FakeSystem viewer{real};
  VirtualClock game;
  ReplaySchedule schedule{game, commands, [] {}};
  WatchPacer pacer{schedule, viewer, game, real};
};

TEST(WatchPacer, TheViewersKeysSetThePaceFromWhereThePlaybackStands) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, TKey>> viewer_keys;
    std::vector<std::int64_t> real_ms;  // when the commands at 1000, 2000 and 4000 come
    int speed;                          // at the end
  };
  const std::vector<Case> cases = {
      {"at 1x", {}, {1000, 2000, 4000}, 1},
      {"doubled halfway to the first", {{500, VK_RIGHT}}, {750, 1250, 2250}, 2},
      {"8x from the start, no further", {{0, VK_RIGHT}, {0, VK_RIGHT}, {0, VK_RIGHT}, {0, VK_RIGHT}}, {125, 250, 500}, 8},
      {"up and down again", {{0, VK_RIGHT}, {1000, VK_LEFT}, {1000, VK_LEFT}}, {500, 1000, 3000}, 1},
      {"paused for two seconds", {{100, VK_SPACE}, {2100, VK_SPACE}}, {3000, 4000, 6000}, 1},
      {"a key the viewer does not steer with", {{100, 'Q'}, {200, VK_F1}}, {1000, 2000, 4000}, 1},
  };
  for (const Case& c : cases) {
    Watch watch({1000, 2000, 4000});
    const std::vector<Handed> handed = watch.play(c.viewer_keys);
    std::vector<Handed> want;
    for (std::size_t i = 0; i < c.real_ms.size(); ++i) want.push_back({watch.commands[i].at_ms, c.real_ms[i]});
    EXPECT_EQ(handed, want) << c.what;
    EXPECT_EQ(watch.pacer.speed(), c.speed) << c.what;
    EXPECT_FALSE(watch.pacer.ended_by_viewer()) << c.what;
  }
}

TEST(WatchPacer, EscOrClosingTheWindowEndsThePlayback) {
  for (const Event& ending : {Event{KeyDownEvent{VK_ESCAPE, 0}}, Event{CloseRequestEvent{}}}) {
    Watch watch({1000, 2000, 4000});
    watch.viewer.arrive(watch.real.now_ms() + 1500, ending);
    std::vector<std::int64_t> handed;
    const auto play_on = [&] {
      for (;;)
        if (watch.pacer.wait(std::nullopt)) handed.push_back(watch.game.now_ms());
    };
    EXPECT_THROW(play_on(), ReplayFinished);
    EXPECT_EQ(handed, std::vector<std::int64_t>{1000});
    EXPECT_TRUE(watch.pacer.ended_by_viewer());
  }
}

}  // namespace
}  // namespace frost::testing
