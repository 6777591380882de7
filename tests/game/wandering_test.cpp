// wandering_test.cpp: the wandering markers stay on the board and in their rows and columns.
#include "tests/game/rules_fixture.h"

#include <functional>
#include <set>

namespace frost::testing {
namespace {

// Runs one wandering step for each of many seeds on a board set up by `lay`, and collects
// the cells where the marker was found afterwards.
std::set<int> cells_after_one_step(GameFloorHarness& game, const std::function<void()>& lay) {
  std::set<int> seen;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    clear_board(*game);
    lay();
    game.random.Seed(seed);
    game->WanderMarkers();
    for (int n = 1; n <= kBoardCells; ++n)
      if (game->Board[n].Occupied()) seen.insert(n);
  }
  return seen;
}

std::set<int> row_cells(int row) {
  std::set<int> cells;
  for (int c = 0; c < kBoardColumns; ++c) cells.insert(cell_index(row, c));
  return cells;
}

std::set<int> column_cells(int column) {
  std::set<int> cells;
  for (int r = 0; r < kBoardRows; ++r) cells.insert(cell_index(r, column));
  return cells;
}

// A marker that steps right or down is met again further on and may step again; one that
// steps left or up is not.
TEST_F(RulesTest, MarkersNeverLeaveTheBoardOrWrapIntoTheNextRow) {
  struct Case {
    const char* what;
    int cell;
    SpecialKind kind;
    std::set<int> reachable;
  };
  const Case cases[] = {
      {"sideways marker in column 21", cell_index(3, 21), skHV, {cell_index(3, 20), cell_index(3, 21)}},
      {"sideways marker in column 0", cell_index(3, 0), skHV, row_cells(3)},
      {"upright marker in row 0", cell_index(0, 4), skUN, column_cells(4)},
      {"upright marker in row 27", cell_index(27, 4), skUN, {cell_index(27, 4), cell_index(26, 4)}},
      {"marker in cell 616", 616, skHV, {616}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::set<int> seen = cells_after_one_step(game, [&] {
      FillCell(game->Board[c.cell], game->SpecialImage(c.kind)->Picture(), c.kind);
    });
    for (int n : seen) EXPECT_TRUE(c.reachable.count(n)) << "reached cell " << n;
    EXPECT_TRUE(seen.count(c.cell)) << "it also stays put";
  }
}

TEST_F(RulesTest, MarkersStepOnlyIntoEmptyCells) {
  const std::set<int> seen = cells_after_one_step(game, [&] {
    lay_rows(*game, 8, {".....#................", "....#U#...............", "....#H#...............",
                        ".....#................"});
  });
  EXPECT_EQ(seen, (std::set<int>{cell_index(8, 5), cell_index(9, 4), cell_index(9, 5), cell_index(9, 6),
                                 cell_index(10, 4), cell_index(10, 5), cell_index(10, 6), cell_index(11, 5)}))
      << "boxed in, nothing moves, and plain blocks never wander";
}

TEST_F(RulesTest, TheWalkDrawsOncePerVisitedCell) {
  lay_rows(*game, 27, {"H.....U..............."});
  const auto before = game.random.draws();
  game->WanderMarkers();
  EXPECT_EQ(game.random.draws() - before, 615u);
}

}  // namespace
}  // namespace frost::testing
