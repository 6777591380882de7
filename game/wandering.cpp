// wandering.cpp: the markers that move across the board on their own at every tick.
#include "game/game_window.h"

namespace frost {

// The walk goes up through the indices in place, so a marker that stepped right or down is
// met again and may step once more; one that stepped left or up is not. Cell 616 is never
// visited.
void GameWindow::WanderMarkers() {
  for (int n = 1; n < kBoardCells; ++n) {
    const int r = random().Draw(5);
    const int row = row_of(n);
    const int column = column_of(n);
    if (Board[n].Occupied() && Board[n].kind == skHV) {
      if (r == 1 && column < kBoardColumns - 1 && !Board[n + 1].Occupied())
        MoveBlock(Board[n], Board[n + 1]);
      else if (r == 2 && column > 0 && !Board[n - 1].Occupied())
        MoveBlock(Board[n], Board[n - 1]);
    }
    if (Board[n].Occupied() && Board[n].kind == skUN) {
      if (r == 3 && row < kBoardRows - 1 && !Board[n + kBoardColumns].Occupied())
        MoveBlock(Board[n], Board[n + kBoardColumns]);
      else if (r == 4 && row > 0 && !Board[n - kBoardColumns].Occupied())
        MoveBlock(Board[n], Board[n - kBoardColumns]);
    }
  }
}

}  // namespace frost
