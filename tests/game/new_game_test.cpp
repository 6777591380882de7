// new_game_test.cpp: a new game resets the shared values and lays random rows at the bottom
// only when the attract mode is off.
#include "tests/game/rules_fixture.h"

namespace frost::testing {
namespace {

// The picture of a cell as a letter: 2..5 for b2..b5, S C B H U for the markers.
char picture_letter(const GameWindow& form, const TBitmap& picture) {
  // Pictures are compared with those of the window's own images, so a cell is recognised by what
  // it shows, independently of its kind.
  for (int n = 2; n <= 5; ++n)
    if (picture == form.b[n]->Picture()) return static_cast<char>('0' + n);
  const std::pair<char, const TImage*> markers[] = {
      {'S', form.ImgS}, {'C', form.ImgC}, {'B', form.ImgB}, {'H', form.IMGHV}, {'U', form.IMGUN}};
  for (const auto& [letter, image] : markers)
    if (picture == image->Picture()) return letter;
  // Neither a digit from 2 to 5 nor a marker letter, so a cell with an unexpected picture fails
  // both checks of the caller.
  return '?';
}

TEST_F(RulesTest, NewGameFromTheStartCommandFillsOnlyTheBottomFourRows) {
  // Leftovers of an earlier game that the set-up must clear.
  lay_rows(*game, 3, {"H.....................", "......................"});
  // The fixture has already run NewGame once, so every value checked for a reset needs a different
  // one first, or the check would pass without it.
  game->Point->SetCaption("999");
  game->LevelText->SetCaption("7");
  game->FallInterval = 40;
  game->Labelpause->Show();
  game->VisaPoint->SetTop(200);

  game->NewGame();

  EXPECT_EQ(score(), "0");
  EXPECT_EQ(level(), "1");
  EXPECT_EQ(game->FallInterval, 350);
  EXPECT_EQ(game->NextShape, 50);
  EXPECT_EQ(game->BonusActive, 1);
  EXPECT_EQ(game->NewPieceNeeded, 1);
  EXPECT_EQ(game->VisaPoint->Top(), -40);
  EXPECT_FALSE(game->Labelpause->Visible());
  EXPECT_EQ(game->ActiveControl(), nullptr) << "the window holds the focus";

  int filled = 0;
  for (int n = 1; n <= kBoardCells; ++n) {
    const BoardCell& cell = game->Board[n];
    EXPECT_TRUE(cell.image->Transparent()) << n;
    // Rows 0 to 23 hold 24 x 22 = 528 cells, so 529 is the first cell of the four random rows.
    // Above it even the H laid in row 3 must be gone, picture and kind.
    if (n < 529) {
      EXPECT_FALSE(cell.Occupied()) << n;
      EXPECT_EQ(cell.kind, skNone) << n;
      continue;
    }
    if (!cell.Occupied()) continue;
    ++filled;
    const char letter = picture_letter(*game, cell.image->Picture());
    // Indexed by kind. The dash only fills place 0, since skNone takes the other branch.
    static constexpr char kKindLetters[] = "-SCBHU";
    if (cell.kind == skNone)
      EXPECT_TRUE(letter >= '2' && letter <= '5') << "cell " << n << " shows " << letter;
    else
      EXPECT_EQ(letter, kKindLetters[cell.kind]) << "a marker shows its own picture, cell " << n;
  }
  // With 8 in 10 cells filled, 70 are expected; 40 leaves ample room for chance and still catches
  // rows left nearly empty.
  EXPECT_GT(filled, 40) << "about 70 of the 88 cells are filled";
}

TEST_F(RulesTest, NewGameUnderTheAttractModeLeavesTheBoardEmptyAndDrawsNothing) {
  game->TimerCool->SetEnabled(true);
  lay_rows(*game, 27, {"######################"});
  // Taken after the fixture's own NewGame, which has drawn already, so only the draws of the call
  // below are compared.
  const auto draws = game.random.draws();
  game->NewGame();
  for (int n = 1; n <= kBoardCells; ++n) EXPECT_FALSE(game->Board[n].Occupied()) << n;
  EXPECT_EQ(game.random.draws(), draws);
}

// NewGame resets neither the piece in flight, the preview, the bonus cloud nor the fall timer. A
// caller that needs them in a certain state must set them itself, as the fixture does with the
// interval after its own NewGame.
TEST_F(RulesTest, NewGameLeavesThePieceThePreviewAndTheClockAlone) {
  set_piece(*game, 20, {100, 122, 123, 124, 125});
  game->s[1]->SetTop(85);
  game->imgcloudbonus->Show();
  game->TimerSpel->SetInterval(51);
  game->NewGame();
  EXPECT_EQ(game->FallingPiece[1].cell, 100);
  EXPECT_TRUE(game->f[1]->Visible());
  EXPECT_EQ(game->s[1]->Top(), 85);
  EXPECT_TRUE(game->imgcloudbonus->Visible());
  EXPECT_EQ(game->TimerSpel->Interval(), 51);
  EXPECT_TRUE(game->TimerSpel->Enabled());
}

}  // namespace
}  // namespace frost::testing
