// control_window.h: ControlWindow, the window with the player's hands on it: the keys that
// reach the window, the sideways steps, the fast drop, the pause and the turns, and the pause
// when the window loses the focus. The menu keys call the screens a floor below.
#pragma once

#include "screens/screens_window.h"

namespace frost {

class ControlWindow : public ScreensWindow {
 public:
  using ScreensWindow::ScreensWindow;

  void FormKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  // The window lost the focus: a running game pauses as with P.
  void FormDeactivate(TObject* Sender);

  void StepSideways(int columns);  // -1 left, +1 right
  void StartFastDrop();
  void EndFastDrop();
  void PauseOrResume();
  void RotatePiece();

 protected:
  // The screens' handlers and the window's key handler.
  HandlerTable Handlers();
};

}  // namespace frost
