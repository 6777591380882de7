// random_draws_test.cpp: the chances of the random bottom rows and of every spawn, counted
// over many seeded draws.
#include "tests/game/rules_fixture.h"

#include <map>

namespace frost::testing {
namespace {

// Gathers observed frequencies next to their expected chances and compares them all in one closing
// loop. The bottom rows give 500 x 88 = 44,000 cells, and the spawns give about 4,800 normal
// pieces with five blocks each. Results are collected before anything is judged, so one failing
// chance does not hide the others.
struct Chance {
  std::string what;
  double observed;
  double expected;
};

TEST_F(RulesTest, RandomRowsAndSpawnsFollowTheirChances) {
  std::vector<Chance> chances;

  // The bottom four rows of 500 new games.
  std::map<std::string, int> cells;
  const int games = 500;
  for (int g = 0; g < games; ++g) {
    game->NewGame();
    for (int n = 529; n <= kBoardCells; ++n) {
      const BoardCell& cell = game->Board[n];
      std::string what = "empty";
      if (cell.Occupied() && cell.kind != skNone) what = "marker " + std::to_string(cell.kind);
      for (int p = 2; p <= 5 && cell.Occupied() && cell.kind == skNone; ++p)
        if (cell.image->Picture() == game->b[p]->Picture()) what = "b" + std::to_string(p);
      ++cells[what];
    }
  }
  const double total_cells = games * 88.0;
  // A filled cell (8 in 10) is plain with chance 15 in 20.
  for (const auto& [what, expected] : std::vector<std::pair<std::string, double>>{
           {"empty", 0.2}, {"b2", 0.1 * 0.75}, {"b3", 0.2 * 0.75}, {"b4", 0.2 * 0.75}, {"b5", 0.3 * 0.75},
           {"marker 1", 0.04}, {"marker 2", 0.04}, {"marker 3", 0.04}, {"marker 4", 0.04}, {"marker 5", 0.04}})
    chances.push_back({"bottom cell " + what, cells[what] / total_cells, expected});

  // 6000 spawns with the bonus flag clear.
  int bonus = 0, normal = 0;
  std::map<int, int> next_shapes, specials;
  for (int i = 0; i < 6000; ++i) {
    // A bonus spawn leaves this flag set, which would force the next piece to be a bonus too and
    // spoil the count.
    game->BonusActive = 0;
    game->NewPieceNeeded = 1;
    game->SpawnPiece();
    if (game->BonusActive == 1) {
      ++bonus;
      // A bonus piece leaves NextShape as it was, so counting it would enter the previous draw a
      // second time.
      continue;
    }
    ++normal;
    ++next_shapes[game->NextShape];
    for (int k = 1; k <= kPieceBlocks; ++k) ++specials[game->FallingPiece[k].special];
  }
  chances.push_back({"bonus piece", bonus / 6000.0, 0.2});
  for (int shape = 10; shape <= 110; shape += 10)
    chances.push_back({"next shape " + std::to_string(shape), next_shapes[shape] / double(normal), 1.0 / 11});
  for (int kind = 0; kind <= 5; ++kind)
    chances.push_back({"block special " + std::to_string(kind), specials[kind] / (5.0 * normal), kind == 0 ? 25.0 / 30 : 1.0 / 30});
  // The lookups above have already inserted the eleven codes, so the size exceeds 11 only if some
  // other code was drawn. A code that never came up shows as a chance of 0 instead.
  EXPECT_EQ(next_shapes.size(), 11u) << "only the eleven spawn codes are drawn";

  for (const Chance& c : chances)
    EXPECT_NEAR(c.observed, c.expected, 0.1 * c.expected + 0.002) << c.what;
}

}  // namespace
}  // namespace frost::testing
