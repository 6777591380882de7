// rotate_piece.cpp: turning the piece in flight by the turn table.
#include "app/main_form.h"

namespace frost {

// FIXME: the rotation arrives with its own issue.
void TMainForm::RotatePiece() {}

}  // namespace frost
