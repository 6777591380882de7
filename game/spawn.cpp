// spawn.cpp: the spawn step: a bonus piece or the announced piece at the top of the board,
// the next piece drawn and shown in the preview.
#include "game/game_window.h"
#include "game/spawn_layout.h"

namespace frost {

TImage* GameWindow::SpecialImage(SpecialKind kind) const {
  switch (kind) {
    case skS: return ImgS;
    case skC: return ImgC;
    case skB: return ImgB;
    case skHV: return IMGHV;
    case skUN: return IMGUN;
    case skNone: break;
  }
  return nullptr;
}

void GameWindow::SpawnPiece() {
  NewPieceNeeded = 0;
  TimerSpel->SetInterval(FallInterval);  // also ends a fast drop
  if (random().Draw(10) < 2) BonusActive = 1;
  if (BonusActive == 1) {
    // The piece announced in the preview waits until the snowballs are used up.
    imgcloudbonus->Show();
    Sound(SoundSlot::BonusArrives).Restart();
    Sound(SoundSlot::PieceLands).Restart();
    LayOutPiece(0);
    return;
  }
  const ShapeCode shape = NextShape;
  NextShape = 10 * (1 + random().Draw(11));
  imgcloudbonus->Hide();
  DrawPreview(NextShape);
  LayOutPiece(shape);
}

// The preview shows the piece at double size, placed from its spawn position.
void GameWindow::DrawPreview(ShapeCode shape) {
  const SpawnRow row = spawn_row(shape).value();
  for (int k = 1; k <= kPieceBlocks; ++k) s[k]->Hide();
  for (int k = 1; k <= kPieceBlocks; ++k) {
    const SpawnBlock& block = row.blocks[k - 1];
    s[k]->SetVisible(block.shown);
    s[k]->SetPicture(Imgsmallblock->Picture());
    s[k]->SetTop(2 * block.top() + 45);
    s[k]->SetLeft(2 * block.left() - 150);
  }
}

void GameWindow::LayOutPiece(ShapeCode shape) {
  const SpawnRow row = spawn_row(shape).value();
  for (int k = 1; k <= kPieceBlocks; ++k) {
    PieceBlock& block = FallingPiece[k];
    const SpawnBlock& place = row.blocks[k - 1];
    block.shape = shape;
    const int r = random().Draw(30);
    block.special = (r >= 1 && r <= 5) ? static_cast<SpecialKind>(r) : skNone;
    block.cell = place.cell();
    block.image->SetLeft(place.left());
    block.image->SetTop(place.top());
    block.image->SetVisible(place.shown);
    block.image->SetPicture(b[row.picture]->Picture());
  }
  // Snowballs of a bonus piece never show a marker, whatever was drawn for them.
  if (shape == 0) return;
  for (int k = 1; k <= kPieceBlocks; ++k) {
    PieceBlock& block = FallingPiece[k];
    if (block.special != skNone) block.image->SetPicture(SpecialImage(block.special)->Picture());
  }
}

}  // namespace frost
