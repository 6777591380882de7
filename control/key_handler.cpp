// key_handler.cpp: the keys that reach the window itself.
#include "app/main_form.h"

namespace frost {

// FIXME: only Esc is handled yet, so the player can always leave; F1, F2, P and the arrows
// arrive with the keyboard commands.
void TMainForm::FormKeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_ESCAPE) ImageQuitClick(this);
}

void TMainForm::StepSideways(int) {}
void TMainForm::StartFastDrop() {}
void TMainForm::EndFastDrop() {}
void TMainForm::PauseOrResume() {}

}  // namespace frost
