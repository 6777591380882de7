// turn_table.cpp: TurnTable, the quarter turn of every rotation state.
//
// Each row: from-state, to-state, the guard {block whose Left is tested, refused when Left <,
// refused when Left >, block whose cell index is tested, refused when the index <}, and the
// moves {Δrow, Δcol} of blocks 1 to 5. The turns are laid down one by one rather than worked
// out from a centre, which is why some shift the piece up or down.
//
// Above each row, the shape before and after the turn: rows from the top, digit k for block k,
// a dot for an empty cell; blocks that never show are not drawn.
#include "control/turn_table.h"

#include <algorithm>

namespace frost {
namespace {

constexpr std::nullopt_t kNone = std::nullopt;

}  // namespace

const std::array<TurnRow, kTurnStates> TurnTable{{
    // Type 10, five in a row: it stands up on the row it lay in and lies back into it.
    // 10 -> 11     12345  1
    //                     2
    //                     3
    //                     4
    //                     5
    {10, 11, {1, kNone, kNone, 1, 88}, {{{-4, +2}, {-3, +1}, {-2, 0}, {-1, -1}, {0, -2}}}},
    // 11 -> 10     1      12345
    //              2
    //              3
    //              4
    //              5
    {11, 10, {3, 40, 380, 1, kNone}, {{{+4, -2}, {+3, -1}, {+2, 0}, {+1, +1}, {0, +2}}}},

    // Type 20, clockwise; four turns leave it one row higher.
    // 20 -> 22     1...   21
    //              2345   3.
    //                     4.
    //                     5.
    {20, 22, {1, kNone, 400, 1, 44}, {{{-2, +3}, {-3, +2}, {-2, +1}, {-1, 0}, {0, -1}}}},
    // 22 -> 23     21     5432
    //              3.     ...1
    //              4.
    //              5.
    {22, 23, {1, 60, 400, 1, 44}, {{{+3, 0}, {+2, +1}, {+1, 0}, {0, -1}, {-1, -2}}}},
    // 23 -> 24     5432   .5
    //              ...1   .4
    //                     .3
    //                     12
    {23, 24, {1, 20, kNone, 1, 44}, {{{-1, -2}, {0, -1}, {-1, 0}, {-2, +1}, {-3, +2}}}},
    // 24 -> 20     .5     1...
    //              .4     2345
    //              .3
    //              12
    {24, 20, {1, 20, 380, 1, 44}, {{{-1, -1}, {0, -2}, {+1, -1}, {+2, 0}, {+3, +1}}}},

    // Type 30, three in a row; blocks 1 and 5 never show. Lying down is the exact reverse of
    // standing up, back into the row of the bottom block, so two turns end where they began.
    // 30 -> 31     234    2
    //                     3
    //                     4
    {30, 31, {1, kNone, kNone, 2, 44}, {{kWithBlock2, {-2, +1}, {-1, 0}, {0, -1}, kWithBlock2}}},
    // 31 -> 30     2      234
    //              3
    //              4
    {31, 30, {3, 20, 400, 1, kNone}, {{kWithBlock2, {+2, -1}, {+1, 0}, {0, +1}, kWithBlock2}}},

    // Type 70, counterclockwise; four turns leave it one row higher.
    // 70 -> 72     2345   2.
    //              1...   3.
    //                     4.
    //                     51
    {70, 72, {1, kNone, 400, 2, 66}, {{{-1, +3}, {-3, +2}, {-2, +1}, {-1, 0}, {0, -1}}}},
    // 72 -> 73     2.     ...1
    //              3.     5432
    //              4.
    //              51
    {72, 73, {1, 60, 400, 1, 44}, {{{-2, 0}, {+2, +1}, {+1, 0}, {0, -1}, {-1, -2}}}},
    // 73 -> 74     ...1   15
    //              5432   .4
    //                     .3
    //                     .2
    {73, 74, {1, 20, kNone, 1, 44}, {{{-2, -2}, {0, -1}, {-1, 0}, {-2, +1}, {-3, +2}}}},
    // 74 -> 70     15     2345
    //              .4     1...
    //              .3
    //              .2
    {74, 70, {1, 20, 380, 1, 44}, {{{+4, -1}, {0, -2}, {+1, -1}, {+2, 0}, {+3, +1}}}},

    // Type 80, two in a row; blocks 1, 4 and 5 never show. Lying down reverses standing up
    // exactly, as for type 30.
    // 80 -> 81     23     2
    //                     3
    {80, 81, {1, kNone, kNone, 2, 44}, {{kWithBlock2, {-2, +1}, {-1, 0}, kWithBlock2, kWithBlock2}}},
    // 81 -> 80     2      23
    //              3
    {81, 80, {3, 20, 400, 1, kNone}, {{kWithBlock2, {+2, -1}, {+1, 0}, kWithBlock2, kWithBlock2}}},

    // Type 90, clockwise; blocks 4 and 5 never show, their cells move along unseen. Four turns
    // leave it one row higher.
    // 90 -> 92     1.     21
    //              23     3.
    {90, 92, {1, kNone, 360, 1, 44}, {{{-2, +3}, {-3, +2}, {-2, +1}, {0, 0}, {0, 0}}}},
    // 92 -> 93     21     32
    //              3.     .1
    {92, 93, {1, 40, 400, 1, 44}, {{{+3, 0}, {+2, +1}, {+1, 0}, {0, -1}, {0, -1}}}},
    // 93 -> 94     32     .3
    //              .1     12
    {93, 94, {1, 40, kNone, 1, 44}, {{{-1, -2}, {0, -1}, {-1, 0}, {-2, +1}, {-3, +2}}}},
    // 94 -> 90     .3     1.
    //              12     23
    {94, 90, {1, 20, 400, 1, 44}, {{{-1, -1}, {0, -2}, {+1, -1}, {0, 0}, {0, 0}}}},

    // Type 100, counterclockwise; four turns leave it one row lower.
    // 100 -> 102   .4     42..
    //              23     .315
    //              1.
    //              5.
    {100, 102, {1, kNone, 340, 2, 66}, {{{-1, +3}, {-1, +2}, {0, +1}, {0, 0}, {-2, +4}}}},
    // 102 -> 103   42..   .5
    //              .315   .1
    //                     32
    //                     4.
    {102, 103, {1, 40, 400, 1, 44}, {{{0, 0}, {+2, +1}, {+1, 0}, {+3, +1}, {-1, -1}}}},
    // 103 -> 104   .5     513.
    //              .1     ..24
    //              32
    //              4.
    {103, 104, {1, 60, kNone, 1, 44}, {{{0, -2}, {0, -1}, {-1, 0}, {-1, +1}, {+1, -3}}}},
    // 104 -> 100   513.   .4
    //              ..24   23
    //                     1.
    //                     5.
    {104, 100, {1, 20, 400, 1, 44}, {{{+2, -1}, {0, -2}, {+1, -1}, {-1, -2}, {+3, 0}}}},

    // Type 110, clockwise; block 5 never shows. Four turns leave it one row higher.
    // 110 -> 112   1.     421
    //              23     .3.
    //              4.
    {110, 112, {1, kNone, 360, 1, 44}, {{{-2, +3}, {-3, +2}, {-2, +1}, {-4, +1}, {0, 0}}}},
    // 112 -> 113   421    .4
    //              .3.    32
    //                     .1
    {112, 113, {1, 40, 400, 1, 44}, {{{+3, 0}, {+2, +1}, {+1, 0}, {+1, +2}, {0, -1}}}},
    // 113 -> 114   .4     .3.
    //              32     124
    //              .1
    {113, 114, {1, 40, kNone, 1, 44}, {{{-1, -2}, {0, -1}, {-1, 0}, {+1, 0}, {0, 0}}}},
    // 114 -> 110   .3.    1.
    //              124    23
    //                     4.
    {114, 110, {1, 20, 400, 1, 44}, {{{-1, -1}, {0, -2}, {+1, -1}, {+1, -3}, {0, 0}}}},
}};

const TurnRow* turn_row(ShapeCode from) {
  const auto row = std::find_if(TurnTable.begin(), TurnTable.end(),
                                [from](const TurnRow& r) { return r.from == from; });
  return row == TurnTable.end() ? nullptr : &*row;
}

}  // namespace frost
