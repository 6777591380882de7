// control_handlers.cpp: the window's key handler by the name the window description gives it.
#include "control/control_window.h"

namespace frost {

HandlerTable ControlWindow::Handlers() {
  HandlerTable t = ScreensWindow::Handlers();
  t.key["FormKeyDown"] = key_handler(this, &ControlWindow::FormKeyDown);
  return t;
}

}  // namespace frost
