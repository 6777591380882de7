// key_handler.cpp: the keys that reach the window itself: the menu keys, the sideways steps,
// the fast drop and the pause.
#include "control/control_window.h"

namespace frost {
namespace {

constexpr TKey kKeyP = 'P';

}  // namespace

// The first command whose key and condition hold is carried out; the order matters where
// one key has two meanings (Up). Shift and Ctrl change nothing, and an auto-repeated key
// simply comes again.
void ControlWindow::FormKeyDown(TObject* Sender, TKey& Key, TShiftState) {
  const bool intro = PanelIntro->Visible();
  const bool paused = Labelpause->Visible();
  const bool fast_drop = TimerSpel->Interval() == kFastDropInterval;

  if (Key == VK_F1 && intro) {
    ImageStartClick(Sender);
  } else if (Key == VK_F2 && intro) {
    ImageHighClick(Sender);
  } else if (Key == VK_ESCAPE) {
    ImageQuitClick(Sender);
  } else if (Key == VK_LEFT && !paused && !intro) {
    StepSideways(-1);
  } else if (Key == VK_RIGHT && !paused && !intro) {
    StepSideways(+1);
  } else if (Key == VK_UP && fast_drop && !paused && !intro) {
    EndFastDrop();
  } else if (Key == VK_UP && !paused) {
    // The intro is not asked: the last game's piece, hidden under it, still turns.
    RotatePiece();
  } else if (Key == VK_DOWN && !fast_drop && !paused && !intro) {
    StartFastDrop();
  } else if (Key == kKeyP && !intro) {
    PauseOrResume();
  }
}

// One column left (-1) or right (+1). Every shown block is asked, the wall before the cell
// beside it, so a block at the wall never looks past the board's edge.
void ControlWindow::StepSideways(int columns) {
  bool blocked = false;
  for (int k = 1; k <= kPieceBlocks; ++k) {
    const PieceBlock& block = FallingPiece[k];
    if (!block.InFlight()) continue;
    const int left = block.image->Left();
    const bool at_wall = columns < 0 ? left < kCellPixels : left > PanelSpel->Width() - 2 * kCellPixels;
    if (at_wall || Board[block.cell + columns].Occupied()) blocked = true;
  }
  if (blocked) return;

  Sound(SoundSlot::Move).Restart();
  // Hidden blocks come along, past the edge if need be, so the piece keeps its shape for
  // the turn table. Each image moves from where it stands, not from its cell.
  for (int k = 1; k <= kPieceBlocks; ++k) {
    PieceBlock& block = FallingPiece[k];
    block.cell += columns;
    block.image->SetLeft(block.image->Left() + columns * kCellPixels);
  }
}

// Down: the clock ticks every 51 ms until Up, the landing or the next spawn. With the fall
// interval already at 50 or 40 this slows the piece down; that is how the game plays.
void ControlWindow::StartFastDrop() {
  Sound(SoundSlot::Move).Restart();
  TimerSpel->SetInterval(kFastDropInterval);
}

// Up during a fast drop: back to the normal pace, and the piece is not turned this time.
void ControlWindow::EndFastDrop() {
  TimerSpel->SetInterval(FallInterval);
  Sound(SoundSlot::Turn).Restart();
}

// Only the game clock stops: the pop-up and the music timers run on, and the interval is
// kept, so a fast drop goes on after the resume. Without a game there is nothing to pause.
void ControlWindow::PauseOrResume() {
  if (TimerSpel->Interval() == kNoGameInterval) return;
  if (!Labelpause->Visible()) {
    TimerSpel->SetEnabled(false);
    Labelpause->Show();
  } else {
    // Enabling starts a fresh period: the next tick is one whole interval away.
    TimerSpel->SetEnabled(true);
    Labelpause->Hide();
  }
}

}  // namespace frost
