// recorded_session_test.cpp: a live session on a slow machine whose handlers make the timers
// late and which stalls once, recorded as the program records it, must replay to the same end.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "replay/replay_runner.h"
#include "replay/session_recorder.h"
#include "replay/state_dump.h"
#include "tests/support/live_main_window.h"
#include "tests/support/main_window.h"

namespace frost::testing {
namespace {

std::string final_dump(const std::string& out) { return out.substr(out.rfind("dump at ")); }

int count(const ReplayScript& script, ReplayAction action) {
  return static_cast<int>(std::count_if(script.commands.begin(), script.commands.end(),
                                        [action](const ReplayCommand& c) { return c.action == action; }));
}

TEST(RecordedSession, ALateAndStalledLiveGameReplaysToTheSameEnd) {
  const std::uint32_t seed = 4242;
  SessionRecorder recorder(seed, StartingTable{});
  LiveMainWindow w(seed);
  w.schedule.set_event_observer([&](std::int64_t at, const Event& e) { recorder.note(at, e, w.form); });
  w.schedule.set_stall_observer([&](std::int64_t at, std::int64_t ms) { recorder.note_stall(at, ms); });
  // Every sound the game cues costs the slow machine 30 ms, so ticks come late and bunch up;
  // the first after six seconds hangs it for three.
  std::vector<CueCall> cues;
  const std::int64_t t = w.real.now_ms();
  bool hung = false;
  w.form.DGCAudio1->set_cue_observer([&](int slot, Cue cue) {
    cues.push_back({slot, cue});
    const bool hang = !hung && w.real.now_ms() > t + 6000;
    hung = hung || hang;
    w.real.advance(hang ? 3000 : 30);
  });

  w.system.arrive(t + 50, ResizeEvent{1280, 1024});
  w.system.arrive(t + 80, ActivateEvent{});
  w.system.arrive(t + 300, MouseMoveEvent{3, 3, 0});  // the form's corner: nobody hears it
  w.system.arrive(t + 1000, KeyDownEvent{VK_F1, 0});
  for (int i = 0; i < 12; ++i) w.system.arrive(t + 1400 + 40 * i, KeyDownEvent{i % 3 == 0 ? VK_UP : VK_LEFT, 0});
  w.system.arrive(t + 2500, FocusLostEvent{});
  w.system.arrive(t + 3500, ActivateEvent{});
  w.system.arrive(t + 3600, KeyDownEvent{'P', 0});
  for (int i = 0; i < 40; ++i) w.system.arrive(t + 4000 + 150 * i, KeyDownEvent{VK_DOWN, 0});
  w.system.arrive(t + 20000, KeyDownEvent{VK_ESCAPE, 0});
  w.system.arrive(t + 20500, KeyDownEvent{VK_ESCAPE, 0});
  w.app.Run(w.form);

  std::ostringstream live;
  write_state_dump(live, w.form, DumpMoment{w.app.clock().now_ms(), w.random.draws(), cues, w.app.shown_messages()});
  const ReplayScript script = parse_replay(recorder.text(), "recorded");
  EXPECT_EQ(script.seed, seed);
  EXPECT_EQ(script.display_width, 1280);
  EXPECT_EQ(count(script, ReplayAction::Stall), 1);
  EXPECT_EQ(count(script, ReplayAction::FocusLost), 1);
  EXPECT_EQ(count(script, ReplayAction::FocusGained), 1);
  EXPECT_EQ(count(script, ReplayAction::MouseMove), 0);
  EXPECT_EQ(count(script, ReplayAction::Key), 56);

  // The recording as the file holds it, replayed with no display.
  std::ostringstream replayed;
  run_replay(script, make_main_window, replayed);
  EXPECT_EQ(final_dump(replayed.str()), live.str());
}

// The session so far, taken while the game runs (as a page shares it), replays to the state
// the live window had at that moment, and the recording goes on unchanged after it.
TEST(RecordedSession, TheSessionSoFarReplaysToTheMomentItWasTaken) {
  const std::uint32_t seed = 777;
  SessionRecorder recorder(seed, StartingTable{});
  LiveMainWindow w(seed);
  std::vector<CueCall> cues;
  w.form.DGCAudio1->set_cue_observer([&](int slot, Cue cue) { cues.push_back({slot, cue}); });
  std::string so_far, live_then;
  w.schedule.set_event_observer([&](std::int64_t at, const Event& e) {
    // The Up after the held Left: taken before the window hears it, with a key line open.
    if (const auto* key = std::get_if<KeyDownEvent>(&e); key && key->key == VK_UP && so_far.empty()) {
      so_far = recorder.text_ending_at(at);
      std::ostringstream dump;
      write_state_dump(dump, w.form, DumpMoment{at, w.random.draws(), cues, w.app.shown_messages()});
      live_then = dump.str();
    }
    recorder.note(at, e, w.form);
  });
  const std::int64_t t = w.real.now_ms();
  w.system.arrive(t + 50, ResizeEvent{1280, 1024});
  w.system.arrive(t + 80, ActivateEvent{});
  w.system.arrive(t + 1000, KeyDownEvent{VK_F1, 0});
  for (int i = 0; i < 6; ++i) w.system.arrive(t + 1500 + 40 * i, KeyDownEvent{VK_LEFT, 0});
  w.system.arrive(t + 2600, KeyDownEvent{VK_UP, 0});
  w.system.arrive(t + 2640, KeyDownEvent{VK_LEFT, 0});
  w.system.arrive(t + 4000, KeyDownEvent{VK_ESCAPE, 0});
  w.system.arrive(t + 4500, KeyDownEvent{VK_ESCAPE, 0});
  w.app.Run(w.form);

  ASSERT_FALSE(so_far.empty());
  const ReplayScript taken = parse_replay(so_far, "so far");
  ASSERT_FALSE(taken.commands.empty());
  EXPECT_EQ(taken.commands.back().action, ReplayAction::End);
  EXPECT_EQ(count(taken, ReplayAction::Key), 7);
  std::ostringstream replayed;
  run_replay(taken, make_main_window, replayed);
  EXPECT_EQ(final_dump(replayed.str()), live_then);
  // Taking it changed nothing of the recording itself.
  const ReplayScript whole = parse_replay(recorder.text(), "whole");
  EXPECT_EQ(count(whole, ReplayAction::End), 0);
  EXPECT_EQ(count(whole, ReplayAction::Key), 11);
}

// Random sessions on a machine whose handlers take random time, with bursts of input, clicks
// anywhere, focus changes and stalls: whatever the lateness, the recording replays to the same
// end. The inputs' randomness is the test's own, fixed by each round's number.
TEST(RecordedSession, RandomLateSessionsReplayToTheSameEnd) {
  for (std::uint32_t round = 1; round <= 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::mt19937 chance(round);
    const auto draw = [&chance](int n) { return static_cast<int>(chance() % static_cast<std::uint32_t>(n)); };
    const std::uint32_t seed = 1000 + round;
    SessionRecorder recorder(seed, StartingTable{});
    LiveMainWindow w(seed);
    w.schedule.set_event_observer([&](std::int64_t at, const Event& e) { recorder.note(at, e, w.form); });
    w.schedule.set_stall_observer([&](std::int64_t at, std::int64_t ms) { recorder.note_stall(at, ms); });
    std::vector<CueCall> cues;
    w.form.DGCAudio1->set_cue_observer([&](int slot, Cue cue) {
      cues.push_back({slot, cue});
      w.real.advance(draw(50) == 0 ? 1100 + draw(900) : draw(4) * draw(25));
    });

    std::int64_t t = w.real.now_ms();
    w.system.arrive(t += draw(150), ResizeEvent{1280, 1024});
    w.system.arrive(t += draw(150), ActivateEvent{});
    const TKey keys[] = {VK_F1, VK_F1, VK_F2, VK_RETURN, VK_SPACE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_DOWN, 'P'};
    for (int n = 0; n < 400; ++n) {
      t += draw(5) == 0 ? 0 : draw(300);
      const int kind = draw(20);
      if (kind < 13)
        w.system.arrive(t, KeyDownEvent{keys[draw(std::size(keys))], 0});
      else if (kind == 13)
        w.system.arrive(t, TextInputEvent{"Zo"});
      else if (kind == 14)
        w.system.arrive(t, MouseMoveEvent{draw(1280), draw(1024), 0});
      else if (kind == 15) {
        const int x = 500 + draw(300), y = 550 + draw(200);
        w.system.arrive(t, MouseButtonEvent{x, y, true, 0});
        w.system.arrive(t + draw(100), MouseButtonEvent{x, y, false, 0});
      } else if (kind == 16)
        w.system.arrive(t, FocusLostEvent{});
      else if (kind == 17)
        w.system.arrive(t, ActivateEvent{});
      else if (kind == 18)
        w.system.arrive(t, KeyDownEvent{VK_ESCAPE, 0});
      else
        t += 1500 + draw(3000);  // the player looks away
    }
    w.system.arrive(t + 1000, CloseRequestEvent{});
    w.app.Run(w.form);

    std::ostringstream live;
    write_state_dump(live, w.form, DumpMoment{w.app.clock().now_ms(), w.random.draws(), cues, w.app.shown_messages()});
    std::ostringstream replayed;
    run_replay(parse_replay(recorder.text(), "recorded"), make_main_window, replayed);
    ASSERT_EQ(final_dump(replayed.str()), live.str()) << recorder.text();
  }
}

}  // namespace
}  // namespace frost::testing
