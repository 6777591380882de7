// replay_loop_test.cpp: the virtual-time rules of a replay, on a small window of test timers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "replay/replay_loop.h"
#include "replay/replay_schedule.h"
#include "platform/headless/headless_host.h"
#include "platform/widgets/timer.h"

namespace frost {
namespace {

using Log = std::vector<std::string>;

// A window with three timers, A and B every 100 ms and C every 250 ms (disabled), created
// in that order; it logs every tick, key, text and dump with its virtual time.
struct TestWindow {
  explicit TestWindow(const std::string& script_text) : script(parse_replay(script_text, "test.replay")) {
    form.OnKeyDown = [this](TObject*, TKey& key, TShiftState) {
      note("key " + std::to_string(key));
      if (on_key) on_key(key);
    };
    for (const char* name : {"A", "B", "C"}) {
      TTimer* timer = form.Own<TTimer>(name, app.timers());
      timer->SetInterval(name[0] == 'C' ? 250 : 100);
      timer->SetEnabled(name[0] != 'C');
      timer->OnTimer = [this, name](TObject*) {
        note(name);
        if (on_tick) on_tick(name);
      };
    }
  }

  TTimer& timer(const std::string& name) { return *static_cast<TTimer*>(form.FindComponent(name)); }
  void note(const std::string& what) { log.push_back(what + " @" + std::to_string(clock.now_ms())); }
  ReplayEnding run() { return run_replay_loop(app, form); }

  ReplayScript script;
  VirtualClock clock;
  ReplaySchedule schedule{clock, script.commands, [this] { note("dump"); }};
  HeadlessHost host{640, 480};
  TApplication app{clock, schedule, host};
  TForm form{"TestWindow", app};
  std::function<void(TKey)> on_key;
  std::function<void(const std::string&)> on_tick;
  Log log;
};

TEST(ReplayLoop, CommandsAtATimeRunInFileOrderBeforeTheTimersDueThen) {
  TestWindow w("seed 1\nat 100 key Left\nat 100 dump\nat 100 key Right\nat 250 end\n");
  EXPECT_EQ(w.run(), ReplayEnding::ScriptDone);
  EXPECT_EQ(w.log, (Log{"key 37 @100", "dump @100", "key 39 @100", "A @100", "B @100", "A @200", "B @200"}));
  EXPECT_EQ(w.clock.now_ms(), 250);
}

TEST(ReplayLoop, EndAndTheEndOfTheFileLeaveTheTimersDueAtThatTimeUnfired) {
  TestWindow ended("seed 1\nat 200 end\n");
  ended.run();
  EXPECT_EQ(ended.log, (Log{"A @100", "B @100"}));
  EXPECT_EQ(ended.clock.now_ms(), 200);

  TestWindow file_end("seed 1\nat 300 dump\n");
  file_end.run();
  EXPECT_EQ(file_end.log, (Log{"A @100", "B @100", "A @200", "B @200", "dump @300"}));
  EXPECT_EQ(file_end.clock.now_ms(), 300);

  TestWindow empty("seed 1\n");
  EXPECT_EQ(empty.run(), ReplayEnding::ScriptDone);
  EXPECT_TRUE(empty.log.empty());
  EXPECT_EQ(empty.clock.now_ms(), 0);
}

TEST(ReplayLoop, TimersDueTogetherFireInCreationOrderUnlessAHandlerMovedThemOn) {
  TestWindow w("seed 1\nat 320 end\n");
  w.on_tick = [&](const std::string& name) {
    // At 100, A gives B a new interval (its period starts again) and starts C.
    if (name == "A" && w.clock.now_ms() == 100) {
      w.timer("B").SetInterval(50);
      w.timer("C").SetEnabled(true);
    }
  };
  w.run();
  // B would have been due at 100 too, but A moved it to 150; C is due at 100 + 250.
  EXPECT_EQ(w.log, (Log{"A @100", "B @150", "A @200", "B @200", "B @250", "A @300", "B @300"}));
}

TEST(ReplayLoop, AMessageBoxClosesOnTheNextReturnSpaceOrEscapeWhileTimersRunOn) {
  TestWindow w(
      "seed 1\n"
      "at 50 key F1\n"    // opens a box
      "at 120 key Left\n" // a box takes every key; only three close it
      "at 150 dump\n"
      "at 210 key Escape\n"
      "at 230 key Space\n" // no box now: an ordinary key
      "at 240 key F1\n"
      "at 260 key Return\n"
      "at 270 end\n");
  w.on_key = [&](TKey key) {
    if (key != VK_F1) return;
    w.app.ShowMessage("box");
    w.note("box closed");
  };
  EXPECT_EQ(w.run(), ReplayEnding::ScriptDone);
  EXPECT_EQ(w.log, (Log{"key 112 @50", "A @100", "B @100", "dump @150", "A @200", "B @200", "box closed @210",
                        "key 32 @230", "key 112 @240", "box closed @260"}));
  EXPECT_EQ(w.app.shown_messages(), (std::vector<std::string>{"box", "box"}));
  EXPECT_TRUE(w.form.ModalBoxes().empty());
}

TEST(ReplayLoop, TheFileEndingInsideAMessageBoxEndsTheReplayThere) {
  TestWindow w("seed 1\nat 50 key F1\nat 150 key Left\n");
  w.on_key = [&](TKey key) {
    if (key != VK_F1) return;
    w.app.ShowMessage("box");
    w.note("handler went on");
  };
  EXPECT_EQ(w.run(), ReplayEnding::ScriptDone);
  EXPECT_EQ(w.log, (Log{"key 112 @50", "A @100", "B @100"}));
  EXPECT_EQ(w.clock.now_ms(), 150);
  EXPECT_TRUE(w.form.ModalBoxes().empty()) << "the window must not keep a box that is gone";
}

TEST(ReplayLoop, ABoxShownWhileTheWindowActivatesTakesTheCommandsOfTimeZero) {
  TestWindow w("seed 1\nat 0 key Return\nat 0 key Left\nat 10 end\n");
  w.form.OnActivate = [&](TObject*) {
    w.app.ShowMessage("at activation");
    w.note("activated");
  };
  w.run();
  EXPECT_EQ(w.log, (Log{"activated @0", "key 37 @0"}));
}

TEST(ReplayLoop, ClosingTheWindowEndsTheReplayAtThatTime) {
  TestWindow w("seed 1\nat 150 key Escape\nat 150 dump\nat 900 dump\n");
  w.on_key = [&](TKey key) {
    if (key == VK_ESCAPE) w.form.Close();
  };
  EXPECT_EQ(w.run(), ReplayEnding::WindowClosed);
  EXPECT_EQ(w.log, (Log{"A @100", "B @100", "key 27 @150"}));
  EXPECT_EQ(w.clock.now_ms(), 150);
}

}  // namespace
}  // namespace frost
