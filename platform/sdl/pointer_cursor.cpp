// pointer_cursor.cpp: the cursor lookup through the control tree.
#include "platform/sdl/pointer_cursor.h"

namespace frost {

TCursor cursor_at(TForm& form, TPoint point) {
  for (TControl* control = form.ControlAt(point); control != nullptr; control = control->Parent()) {
    if (control->Cursor() != TCursor::crDefault) return control->Cursor();
    if (control->Layer() == ControlLayer::Windowed) break;
  }
  return TCursor::crDefault;
}

}  // namespace frost
