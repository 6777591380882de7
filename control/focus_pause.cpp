// focus_pause.cpp: a running game pauses when the player turns to another window.
#include "control/control_window.h"
#include "screens/screen_state.h"

namespace frost {

// Only a game whose clock runs is paused, the same way the P key pauses it. Coming back
// does not resume: the player presses P when ready. Every other screen stays as it is.
void ControlWindow::FormDeactivate(TObject*) {
  if (CurrentScreen(*this) == ScreenState::Playing) PauseOrResume();
}

}  // namespace frost
