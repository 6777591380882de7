// game_over_test.cpp: the game clock's top-out handing the result to the high-score screen,
// on the window with the screens.
#include "tests/game/rules_fixture.h"
#include "tests/screens/screens_harness.h"

namespace frost::testing::screens_floor {
namespace {

using RulesTest = RulesFixture<ScreensHarness>;

TEST_F(RulesTest, RowsTheLastPieceCompletesAreStillClearedAfterTheGameOver) {
  lay_rows(*game, 1, {".#####################", "#....................."});
  set_piece(*game, 81, {-100, cell_index(0, 0), cell_index(1, 0), -4, -5});
  tick();
  EXPECT_FALSE(game->TimerSpel->Enabled());
  EXPECT_TRUE(game->HighPanel->Visible());
  EXPECT_EQ(game->GameOverLevel, 1) << "the game over reads the level before the rows are scanned";
  EXPECT_EQ(score(), "106") << "4 for the landing, 102 for the row";
  EXPECT_EQ(level(), "2");
  EXPECT_EQ(board_rows(*game, 0, 2), (std::vector<std::string>{"#.....................", "......................", "#....................."}));
  // Only the first top-row block ends the game: one stop, one jingle.
  int stops = 0;
  for (const auto& c : game.cues) stops += (c.slot == 9 && c.cue == Cue::Stop);
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace frost::testing::screens_floor
