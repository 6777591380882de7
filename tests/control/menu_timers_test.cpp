// menu_timers_test.cpp: the points pop-up, the attract mode with its music loop and its
// failure, and the music timer after a game over.
#include <gtest/gtest.h>

#include <set>

#include "tests/control/piece_fixture.h"
#include "tests/control/screen_probe.h"

namespace frost::testing {
namespace {

// Checks three timers on simulated time: the pop-up's float, the attract mode's music and board
// pattern, and the delay that brings the attract mode back after a game. FloatPopup records one
// PopupTick per 100 ms step for comparison with worked positions; the other tests look at cues,
// timer flags and the board.
struct PopupTick {
  int top, size;
  bool running;
  friend bool operator==(const PopupTick&, const PopupTick&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PopupTick's namespace for
// failures to print readable values.
void PrintTo(const PopupTick& t, std::ostream* os) {
  *os << "{" << t.top << ", " << t.size << (t.running ? ", on}" : ", off}");
}

// Time runs before each sample, so entry i is the state after i + 1 ticks.
std::vector<PopupTick> FloatPopup(int from_top, int ticks) {
  ControlHarness game;
  game.start();
  game->ShowPointsPopup("104", from_top, 100);
  std::vector<PopupTick> seen;
  for (int i = 0; i < ticks; ++i) {
    game.run_for(100);
    seen.push_back({game->VisaPoint->Top(), game->VisaPoint->Font().Size(), game->TimerScore->Enabled()});
  }
  return seen;
}

// Five ticks take the top from 300 to 300 - 5 * 70 = -50, past the limit; the sixth only switches
// the timer off and moves nothing.
TEST(PointsPopup, RisesSeventyPixelsAndShrinksTwoPointsATickUntilItIsOutOfSight) {
  EXPECT_EQ(FloatPopup(300, 7), (std::vector<PopupTick>{{230, 18, true},
                                                         {160, 16, true},
                                                         {90, 14, true},
                                                         {20, 12, true},
                                                         {-50, 10, true},
                                                         {-50, 10, false},
                                                         {-50, 10, false}}));
}

TEST(PointsPopup, StopsOnceItHasReachedTopMinus40Exactly) {
  EXPECT_EQ(FloatPopup(100, 3), (std::vector<PopupTick>{{30, 18, true}, {-40, 16, true}, {-40, 16, false}}));
}

// Six ticks take the size from 20 to 8 and the top to 1000 - 6 * 70 = 580; by the eighth only the
// top has changed, to 440.
TEST(PointsPopup, NeverShrinksBelowEightPoints) {
  const std::vector<PopupTick> seen = FloatPopup(1000, 8);
  EXPECT_EQ(seen[5], (PopupTick{580, 8, true}));
  EXPECT_EQ(seen[7], (PopupTick{440, 8, true}));
}

TEST(AttractMode, PlaysTheIntroMusicEveryTickAndSprinklesPieceBlocksOnTheBoard) {
  ControlHarness game;
  game.start();
  // Cells are matched to b0 ... b11 by picture below, so two equal pictures would make the match
  // ambiguous.
  for (int k = 0; k <= 11; ++k)
    for (int j = k + 1; j <= 11; ++j)
      ASSERT_NE(game->b[k]->Picture(), game->b[j]->Picture()) << "b" << k << " and b" << j;
  game->Board[300].kind = skB;  // markers are left alone
  game.cues.clear();

  game.run_for(300000);

  EXPECT_EQ(CueText(game.cues), "P11*3000");
  std::set<int> pictures;
  int shown = 0;
  for (int n = 1; n <= kBoardCells; ++n) {
    if (!game->Board[n].Occupied()) continue;
    ++shown;
    // Stays -1 when no picture matches, so one check catches both that and b0.
    int which = -1;
    for (int k = 0; k <= 11; ++k)
      if (game->Board[n].image->Picture() == game->b[k]->Picture()) which = k;
    EXPECT_GE(which, 1) << "cell " << n << " shows no piece picture, or the snowball b0";
    pictures.insert(which);
  }
  EXPECT_EQ(pictures.size(), 11u) << "every one of b1 ... b11 should turn up";
  // Cells are hidden as often as shown, so about half the board shows in the long run.
  EXPECT_GT(shown, 200);
  // Half of the 28 * 22 = 616 cells is 308; the wide bounds leave room for chance.
  EXPECT_LT(shown, 420);
  EXPECT_EQ(game->Board[300].kind, skB);
  EXPECT_EQ(ScreenState(*game), "Intro");
}

TEST(MusicTimer, FiftySecondsAfterAGameOverTheAttractModeComesBackWhateverIsOnScreen) {
  ControlHarness game;
  PlayUntilTopOut(game);
  const std::string state = ScreenState(*game);
  game.run_for(49999);
  EXPECT_FALSE(game->TimerCool->Enabled());
  EXPECT_TRUE(game.cues.empty());
  game.run_for(1);
  EXPECT_TRUE(game->TimerCool->Enabled());
  EXPECT_FALSE(game->TimerStartMusic->Enabled());
  EXPECT_EQ(game.cues, (Cues{{11, Cue::Play}}));
  game.run_for(1000);
  // One play when the music timer fires, then ten from 1000 ms of 100 ms attract ticks.
  EXPECT_EQ(CueText(game.cues), "P11*11");
  EXPECT_EQ(ScreenState(*game), state) << "the music timer changes no screen";
}

TEST(MusicTimer, OkBeforeItFiresLeavesTheIntroMusicPlayingOnceWithoutTheAttractMode) {
  ControlHarness game;
  game->HighScoreNumbers[17] = 99;  // a table the result cannot enter: the game ends on OK
  PlayUntilTopOut(game);
  game.run_for(10000);
  game->ButtonokClick(game->Buttonok);
  EXPECT_EQ(ScreenState(*game), "Intro");
  // Ends 70 s after the game over, past the 50 s mark, where a music timer still running would
  // have added more plays of 11.
  game.run_for(60000);
  EXPECT_EQ(game.cues, (Cues{{10, Cue::Stop}, {9, Cue::Stop}, {11, Cue::Play}}));
  EXPECT_FALSE(game->TimerCool->Enabled());
}

}  // namespace
}  // namespace frost::testing
