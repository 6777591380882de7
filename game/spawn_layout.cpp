// spawn_layout.cpp: SpawnLayout, one row per ShapeCode at spawn. Each row carries a drawing of
// the shown blocks (digit k is block k; rows 0 to 3, columns 5 to 9 of the board).
#include "game/spawn_layout.h"

namespace frost {
namespace {

constexpr bool X = false;  // hidden: placed like the others, but never shown
constexpr bool O = true;

constexpr SpawnRow kSpawnLayout[] = {
    // 0, the bonus piece: three loose snowballs
    //   ....5 / ..... / 1.... / ..3..
    {0, 0, {{{2, 5, O}, {0, 6, X}, {3, 7, O}, {0, 8, X}, {0, 9, O}}}},
    // 10: 12345
    {10, 1, {{{0, 5, O}, {0, 6, O}, {0, 7, O}, {0, 8, O}, {0, 9, O}}}},
    // 20: .1... / .2345
    {20, 2, {{{0, 6, O}, {1, 6, O}, {1, 7, O}, {1, 8, O}, {1, 9, O}}}},
    // 30: .234.
    {30, 3, {{{0, 5, X}, {0, 6, O}, {0, 7, O}, {0, 8, O}, {0, 9, X}}}},
    // 40: 12 / 34   (wears b5)
    {40, 5, {{{0, 5, O}, {0, 6, O}, {1, 5, O}, {1, 6, O}, {0, 9, X}}}},
    // 50: 1         (wears b4)
    {50, 4, {{{0, 5, O}, {0, 6, X}, {1, 5, X}, {1, 6, X}, {0, 9, X}}}},
    // 60: ..1.. / .234. / ..5..
    {60, 6, {{{0, 7, O}, {1, 6, O}, {1, 7, O}, {1, 8, O}, {2, 7, O}}}},
    // 70: ..... / .2345 / .1...
    {70, 7, {{{2, 6, O}, {1, 6, O}, {1, 7, O}, {1, 8, O}, {1, 9, O}}}},
    // 80: .23..
    {80, 8, {{{0, 5, X}, {0, 6, O}, {0, 7, O}, {0, 8, X}, {0, 9, X}}}},
    // 90: .1... / .23..
    {90, 9, {{{0, 6, O}, {1, 6, O}, {1, 7, O}, {1, 8, X}, {1, 9, X}}}},
    // 100: ..4.. / .23.. / .1... / .5...
    {100, 10, {{{2, 6, O}, {1, 6, O}, {1, 7, O}, {0, 7, O}, {3, 6, O}}}},
    // 110: .1... / .23.. / .4...
    {110, 11, {{{0, 6, O}, {1, 6, O}, {1, 7, O}, {2, 6, O}, {1, 9, X}}}},
};

}  // namespace

std::optional<SpawnRow> spawn_row(ShapeCode shape) {
  for (const SpawnRow& row : kSpawnLayout)
    if (row.shape == shape) return row;
  return std::nullopt;
}

}  // namespace frost
