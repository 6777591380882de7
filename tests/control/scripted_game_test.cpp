// scripted_game_test.cpp: one session from the intro through a game and back, key by key on
// the virtual clock, with the screen state, the timers and the sound cues after every step.
#include <gtest/gtest.h>

#include <functional>

#include "tests/control/screen_probe.h"

namespace frost::testing {
namespace {

// Writes one line per step: what was done, the flags it left and the cues it made.
class Session {
 public:
  // The session keeps a reference to the harness, so the harness must be declared before it and
  // outlive it.
  explicit Session(ControlHarness& game) : game_(game) {}

  // The action runs first, so the flags are those it left behind. Cues are printed from seen_
  // onwards and seen_ then moves to the end of the list, which puts a cue in the line of the step
  // that made it and in no later one.
  void step(const std::string& what, const std::function<void()>& action) {
    action();
    lines.push_back(what + " -> " + Flags(*game_) + " | cues " + CueText(game_.cues, seen_));
    seen_ = game_.cues.size();
  }
  // For the stretch of play whose cues belong to the game rules, not to this script.
  void step_ignoring_cues(const std::string& what, const std::function<void()>& action) {
    action();
    lines.push_back(what + " -> " + Flags(*game_));
    // The skipped cues still count as seen; without this the next step would print them as its
    // own.
    seen_ = game_.cues.size();
  }

  std::vector<std::string> lines;

 private:
  ControlHarness& game_;
  // Index into game_.cues of the first cue that no step has accounted for yet.
  std::size_t seen_ = 0;
};

// Gives every line its own newline, so that gtest can show a mismatch between two sessions as a
// line-by-line difference instead of two long vectors.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ScriptedGame, FromTheIntroThroughAGameAndTheTableBackToTheIntro) {
  ControlHarness game;
  Session s(game);
  // A reference, not a copy: the later reads of shape, Top and Left see the piece as it is at that
  // moment.
  const PieceBlock& block = game->FallingPiece[1];
  int left_before = 0, top_before = 0;

  s.step("start", [&] { game.start(); });
  s.step("attract 1 s", [&] { game.run_for(1000); });
  s.step("F1", [&] { game.key(VK_F1); });
  s.step_ignoring_cues("play until the single block is in flight", [&] {
    // Advances in 10 ms slices to stop soon after the block enters flight. The limit of 60000
    // virtual ms ends the loop if it never does, and the assertion on the shape then reports it.
    // ASSERT_EQ returns from the lambda alone, so step_ignoring_cues still adds its line.
    for (int ms = 0; ms < 60000 && !(block.shape == 50 && block.InFlight()); ms += 10) game.run_for(10);
    ASSERT_EQ(block.shape, 50) << "the first normal piece of a game is the single block";
    ASSERT_LT(block.image->Top(), 100) << "the single block should still be near the top";
    left_before = block.image->Left();
  });
  s.step("Left", [&] { game.key(VK_LEFT); });
  s.step("Left", [&] { game.key(VK_LEFT); });
  s.step("Right", [&] { game.key(VK_RIGHT); });
  // Two moves left and one right leave the block one column to the left, and a column is 20 pixels
  // wide.
  EXPECT_EQ(block.image->Left(), left_before - 20);
  s.step("Down", [&] {
    // Read before the key goes down, so the check after 51 ms covers the key press and the tick
    // together: one row of 20 pixels in all.
    top_before = block.image->Top();
    game.key(VK_DOWN);
  });
  s.step("51 ms", [&] { game.run_for(51); });
  EXPECT_EQ(block.image->Top(), top_before + 20) << "the fast drop ticks 51 ms after Down";
  s.step("P", [&] { game.key('P'); });
  s.step("paused 5 s", [&] { game.run_for(5000); });
  EXPECT_EQ(block.image->Top(), top_before + 20) << "nothing falls during a pause";
  s.step("P", [&] { game.key('P'); });
  // The resumed clock has an interval of 51 ms. After 50 ms it is one short, so the block still
  // stands at top_before + 20; the next step adds the missing millisecond and the block reaches
  // top_before + 40.
  s.step("50 ms", [&] { game.run_for(50); });
  EXPECT_EQ(block.image->Top(), top_before + 20) << "a resume waits one whole interval";
  s.step("1 ms", [&] { game.run_for(1); });
  EXPECT_EQ(block.image->Top(), top_before + 40);
  // Up undoes the fast drop: the interval goes from 51 back to 350.
  s.step("Up", [&] { game.key(VK_UP); });
  s.step("Esc", [&] { game.key(VK_ESCAPE); });
  s.step("F1 under the table is ignored", [&] {
    // F2 opens the table over the intro, then F1 tries to start a game. Both keys share one step,
    // so its line shows the state after F1: still IntroTable, with the game clock off.
    game.key(VK_F2);
    game.key(VK_F1);
  });
  // ScreenState reports IntroTable only while Buttonok has the focus, which is why Return needs no
  // mouse or Tab here.
  s.step("Return presses OK", [&] { game.key(VK_RETURN); });
  s.step("intro 10 s", [&] { game.run_for(10000); });

  // One entry for each step above, in the same order, so a step that is added or moved needs its
  // entry changed here too. A step without cues ends in "cues " with the trailing space, while the
  // play-until step has no cues part at all.
  const std::vector<std::string> expected = {
      "start -> Intro | TimerSpel off 1000 | TimerCool on | TimerStartMusic off | pause off | cues P11",
      "attract 1 s -> Intro | TimerSpel off 1000 | TimerCool on | TimerStartMusic off | pause off | "
      "cues P11*10",
      "F1 -> Playing | TimerSpel on 350 | TimerCool off | TimerStartMusic off | pause off | "
      "cues S10 S11 P2",
      "play until the single block is in flight -> Playing | TimerSpel on 350 | TimerCool off | "
      "TimerStartMusic off | pause off",
      "Left -> Playing | TimerSpel on 350 | TimerCool off | TimerStartMusic off | pause off | cues R7",
      "Left -> Playing | TimerSpel on 350 | TimerCool off | TimerStartMusic off | pause off | cues R7",
      "Right -> Playing | TimerSpel on 350 | TimerCool off | TimerStartMusic off | pause off | cues R7",
      "Down -> Playing | TimerSpel on 51 | TimerCool off | TimerStartMusic off | pause off | cues R7",
      "51 ms -> Playing | TimerSpel on 51 | TimerCool off | TimerStartMusic off | pause off | cues ",
      "P -> Paused | TimerSpel off 51 | TimerCool off | TimerStartMusic off | pause on | cues ",
      "paused 5 s -> Paused | TimerSpel off 51 | TimerCool off | TimerStartMusic off | pause on | cues ",
      "P -> Playing | TimerSpel on 51 | TimerCool off | TimerStartMusic off | pause off | cues ",
      "50 ms -> Playing | TimerSpel on 51 | TimerCool off | TimerStartMusic off | pause off | cues ",
      "1 ms -> Playing | TimerSpel on 51 | TimerCool off | TimerStartMusic off | pause off | cues ",
      "Up -> Playing | TimerSpel on 350 | TimerCool off | TimerStartMusic off | pause off | cues R8",
      "Esc -> Intro | TimerSpel off 1000 | TimerCool off | TimerStartMusic off | pause off | cues S9 P11",
      "F1 under the table is ignored -> IntroTable | TimerSpel off 1000 | TimerCool off | "
      "TimerStartMusic off | pause off | cues ",
      "Return presses OK -> Intro | TimerSpel off 1000 | TimerCool off | TimerStartMusic off | "
      "pause off | cues ",
      // Esc before a game over leaves the attract mode off: the intro music is not looped.
      "intro 10 s -> Intro | TimerSpel off 1000 | TimerCool off | TimerStartMusic off | pause off | "
      "cues ",
  };
  EXPECT_EQ(Joined(s.lines), Joined(expected));
  EXPECT_FALSE(game->Closed());
  EXPECT_TRUE(game.app.shown_messages().empty());
}

}  // namespace
}  // namespace frost::testing
