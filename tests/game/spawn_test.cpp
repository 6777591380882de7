// spawn_test.cpp: where each piece type appears, the bonus draw, and the next-piece preview.
#include "tests/game/rules_fixture.h"

#include "game/spawn_layout.h"

namespace frost::testing {
namespace {

// A seed whose first draws are the wanted ones: the generator is fully specified, so tests
// can pick their chances instead of hoping for them.
std::uint32_t seed_where(const std::vector<std::pair<int, std::function<bool(int)>>>& draws) {
  for (std::uint32_t seed = 1;; ++seed) {
    Random r(seed);
    bool all = true;
    for (const auto& [n, wanted] : draws) all = all && wanted(r.Draw(n));
    if (all) return seed;
  }
}

struct LayoutCase {
  ShapeCode shape;
  int picture;
  std::array<int, 5> cells;  // negative: hidden at that cell
};

// The layouts written out again cell by cell, apart from the table in the code, so a slip in
// either shows.
const LayoutCase kLayouts[] = {
    {0, 0, {50, -7, 74, -9, 10}},      {10, 1, {6, 7, 8, 9, 10}},
    {20, 2, {7, 29, 30, 31, 32}},      {30, 3, {-6, 7, 8, 9, -10}},
    {40, 5, {6, 7, 28, 29, -10}},      {50, 4, {6, -7, -28, -29, -10}},
    {60, 6, {8, 29, 30, 31, 52}},      {70, 7, {51, 29, 30, 31, 32}},
    {80, 8, {-6, 7, 8, -9, -10}},      {90, 9, {7, 29, 30, -31, -32}},
    {100, 10, {51, 29, 30, 8, 73}},    {110, 11, {7, 29, 30, 51, -32}},
};

TEST_F(RulesTest, EveryTypeIsLaidOutAtItsSpawnCellsWithItsPicture) {
  for (const LayoutCase& c : kLayouts) {
    game->LayOutPiece(c.shape);
    for (int k = 1; k <= kPieceBlocks; ++k) {
      const PieceBlock& block = game->FallingPiece[k];
      const int cell = std::abs(c.cells[k - 1]);
      SCOPED_TRACE("shape " + std::to_string(c.shape) + " block " + std::to_string(k));
      EXPECT_EQ(block.shape, c.shape);
      EXPECT_EQ(block.cell, cell);
      EXPECT_EQ(block.image->Left(), column_of(cell) * 20);
      EXPECT_EQ(block.image->Top(), row_of(cell) * 20);
      EXPECT_EQ(block.image->Visible(), c.cells[k - 1] > 0);
      // A marker replaces the type's picture, except on the snowballs of a bonus piece.
      const TBitmap& expected = (c.shape != 0 && block.special != skNone)
                                    ? game->SpecialImage(block.special)->Picture()
                                    : game->b[c.picture]->Picture();
      EXPECT_TRUE(block.image->Picture() == expected);
    }
  }
}

TEST_F(RulesTest, ANormalSpawnTakesTheAnnouncedPieceAndPreviewsTheNext) {
  // Draws: no bonus (2..9), then type draw 1 (NextShape 20).
  game.random.Seed(seed_where({{10, [](int r) { return r >= 2; }}, {11, [](int r) { return r == 1; }}}));
  game->NextShape = 10;
  game->NewPieceNeeded = 1;
  game->TimerSpel->SetInterval(51);
  game->imgcloudbonus->Show();
  game->SpawnPiece();

  EXPECT_EQ(game->NewPieceNeeded, 0);
  EXPECT_EQ(game->TimerSpel->Interval(), 350) << "a spawn ends the fast drop";
  EXPECT_EQ(game->NextShape, 20);
  EXPECT_FALSE(game->imgcloudbonus->Visible());
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(game->FallingPiece[k].cell, 5 + k);
    EXPECT_TRUE(game->f[k]->Visible());
  }
  const int tops[] = {45, 85, 85, 85, 85};
  const int lefts[] = {90, 90, 130, 170, 210};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(game->s[k]->Top(), tops[k - 1]) << "s" << k;
    EXPECT_EQ(game->s[k]->Left(), lefts[k - 1]) << "s" << k;
    EXPECT_TRUE(game->s[k]->Visible()) << "s" << k;
    EXPECT_TRUE(game->s[k]->Picture() == game->Imgsmallblock->Picture());
  }
  EXPECT_TRUE(game.cues.empty()) << "a normal spawn makes no sound";
}

TEST_F(RulesTest, ThePreviewPlacesHiddenBlocksTooButShowsOnlyTheShownOnes) {
  game->DrawPreview(50);
  EXPECT_TRUE(game->s[1]->Visible());
  for (int k = 2; k <= 5; ++k) EXPECT_FALSE(game->s[k]->Visible()) << "s" << k;
  EXPECT_EQ(game->s[5]->Left(), 2 * 180 - 150);
  EXPECT_EQ(game->s[4]->Top(), 2 * 20 + 45);
}

TEST_F(RulesTest, BonusPiecesLeaveTheAnnouncedPieceWaiting) {
  game->NextShape = 90;
  game->DrawPreview(90);
  const int preview_top = game->s[2]->Top();
  for (int round = 0; round < 2; ++round) {
    game->BonusActive = 1;  // as after a cleared row
    game->NewPieceNeeded = 1;
    game->SpawnPiece();
    EXPECT_EQ(game->NextShape, 90);
    EXPECT_EQ(game->s[2]->Top(), preview_top);
    EXPECT_TRUE(game->imgcloudbonus->Visible());
    EXPECT_EQ(game->FallingPiece[1].shape, 0);
    EXPECT_EQ(game->FallingPiece[1].cell, 50);
  }
  using Cues = std::vector<GameFloorHarness::SoundCue>;
  EXPECT_EQ(game.cues, (Cues{{0, Cue::Restart}, {3, Cue::Restart}, {0, Cue::Restart}, {3, Cue::Restart}}));
}

TEST_F(RulesTest, ASetBonusFlagMakesABonusPieceWhateverTheDraw) {
  game.random.Seed(seed_where({{10, [](int r) { return r == 9; }}}));
  game->BonusActive = 1;
  game->NewPieceNeeded = 1;
  game->SpawnPiece();
  EXPECT_EQ(game->FallingPiece[1].shape, 0);
  EXPECT_EQ(game->BonusActive, 1);
}

TEST_F(RulesTest, TheDrawAloneMakesABonusPieceBelowTwo) {
  game.random.Seed(seed_where({{10, [](int r) { return r == 1; }}}));
  game->NextShape = 40;
  game->NewPieceNeeded = 1;
  game->SpawnPiece();
  EXPECT_EQ(game->FallingPiece[1].shape, 0);
  EXPECT_EQ(game->BonusActive, 1);
  EXPECT_EQ(game->NextShape, 40);
}

TEST_F(RulesTest, TheFirstTicksOfAGameBringSnowballsThenTheSingleBlock) {
  game->NewGame();
  clear_board(*game);
  tick();
  EXPECT_EQ(game->FallingPiece[1].shape, 0);
  EXPECT_TRUE(game->imgcloudbonus->Visible());
  // Let the snowballs fall out of the empty board.
  for (int i = 0; i < 200 && game->FallingPiece[1].shape == 0; ++i) tick();
  EXPECT_EQ(game->FallingPiece[1].shape, 50) << "the first normal piece is the single block";
  EXPECT_FALSE(game->imgcloudbonus->Visible());
}

}  // namespace
}  // namespace frost::testing
