// random_script_test.cpp: a failed soak session is kept as a replay file; that file must
// give `frostvale --replay` the very same session.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "replay/replay_script.h"
#include "replay/replay_window.h"
#include "tests/soak/random_script.h"
#include "tests/support/main_window.h"

namespace frost::testing {
namespace {

// Round trip through text: each script is written to memory, parsed back and compared. The seed
// 4000000000 lies above the signed 32-bit maximum of 2147483647, so a seed squeezed through a
// signed int on the way would show.
TEST(SoakScript, AWrittenSessionReadsBackCommandForCommand) {
  for (const std::uint32_t seed : {1u, 7u, 4000000000u}) {
    const ReplayScript script = soak::random_script(seed, 3000);
    std::ostringstream file;
    soak::write_replay_file(file, script);
    ReplayScript read = parse_replay(file.str(), "soak.replay");
    // The parsed commands carry their place in the file, which the generated ones lack, so it is
    // levelled to 0 before comparing.
    for (ReplayCommand& command : read.commands) command.line = 0;
    EXPECT_EQ(read.seed, seed);
    // Must stop the test on a mismatch: the loop below indexes both lists by the script's length.
    ASSERT_EQ(read.commands.size(), script.commands.size()) << "seed " << seed;
    for (std::size_t i = 0; i < script.commands.size(); ++i) {
      const ReplayCommand& want = script.commands[i];
      const ReplayCommand& got = read.commands[i];
      ASSERT_EQ(got, want) << "seed " << seed << ", command " << i << ": at " << got.at_ms << " key " << got.key
                           << " text \"" << got.text << "\", written at " << want.at_ms << " key " << want.key
                           << " text \"" << want.text << '"';
    }
  }
}

// Where the control is in the window: its place in its parent plus the parents' own.
TRect form_rect(const TControl& control) {
  TRect r{control.Left(), control.Top(), control.Width(), control.Height()};
  // Stops before the topmost parent, the form, whose own Left and Top are not part of form
  // coordinates. A control at 10,20 in a panel at 100,50 on the form gives 110,70; one directly on
  // the form keeps its own place.
  for (const TControl* p = control.Parent(); p && p->Parent(); p = p->Parent()) {
    r.left += p->Left();
    r.top += p->Top();
  }
  return r;
}

TEST(SoakScript, TheMouseGoesWhereTheWindowHasItsControls) {
  for (const auto& [w, h] : {std::pair{1280, 1024}, std::pair{1024, 768}, std::pair{1920, 1080}}) {
    ReplayScript script = parse_replay("seed 1\nat 0 dump\n", "t.replay");
    script.display_width = w;
    script.display_height = h;
    std::vector<std::pair<std::string, TRect>> seen;
    // The callback needs the window it is being handed to, so it goes through this pointer, which
    // has to be set before run() reaches the dump.
    ReplayWindow* window = nullptr;
    ReplayWindow made(script, make_main_window, [&] {
      ControlWindow& f = window->form();
      const std::vector<std::pair<std::string, const TControl*>> controls = {
          {"ImageStart", f.ImageStart}, {"ImageHigh", f.ImageHigh},     {"ImageQuit", f.ImageQuit},
          {"Imagemusic", f.Imagemusic}, {"LabelOnOff", f.LabelOnOff},   {"panelbilder", f.panelbilder},
          {"PanelIntro", f.PanelIntro}, {"Img1", f.Img[1]},             {"Hightext", f.Hightext},
          {"Buttonok", f.Buttonok}};
      for (const auto& [name, control] : controls) seen.emplace_back(name, form_rect(*control));
      for (int k = 2; k <= 10; ++k) seen.emplace_back("Img", form_rect(*f.Img[k]));
    });
    window = &made;
    made.run();
    const std::vector<soak::MouseTarget> targets = soak::mouse_targets(w, h);
    // One look records 10 named controls and 9 pictures called "Img", 19 in all, while the target
    // list has a single "Img" entry: 11 + 8 = 19. A second look would break the sum too.
    ASSERT_EQ(seen.size(), targets.size() + 8) << w << "x" << h;
    for (const auto& [name, rect] : seen) {
      // Equal counts do not prove equal names, so a control without a target is caught here.
      bool found = false;
      for (const soak::MouseTarget& t : targets) {
        if (t.name != name) continue;
        found = true;
        EXPECT_EQ(std::tie(t.rect.left, t.rect.top, t.rect.width, t.rect.height),
                  std::tie(rect.left, rect.top, rect.width, rect.height))
            << name << " at " << w << "x" << h;
      }
      EXPECT_TRUE(found) << name;
    }
  }
}

// The fixed seed makes the outcome repeatable; each action need only occur once.
TEST(SoakScript, LivePlayIsInTheMix) {
  const ReplayScript script = soak::random_script(3, 5000);
  for (const ReplayAction action : {ReplayAction::MouseMove, ReplayAction::MouseDown, ReplayAction::MouseUp,
                                    ReplayAction::FocusLost, ReplayAction::FocusGained, ReplayAction::Resize,
                                    ReplayAction::Stall}) {
    const auto given = std::count_if(script.commands.begin(), script.commands.end(),
                                     [&](const ReplayCommand& c) { return c.action == action; });
    EXPECT_GT(given, 0) << "action " << static_cast<int>(action);
  }
}

TEST(SoakScript, TheSameSeedMakesTheSameSession) {
  EXPECT_EQ(soak::random_script(5, 500).commands, soak::random_script(5, 500).commands);
  // Without this, a generator that ignored its seed would pass the line above.
  EXPECT_NE(soak::random_script(5, 500).commands, soak::random_script(6, 500).commands);
}

}  // namespace
}  // namespace frost::testing
