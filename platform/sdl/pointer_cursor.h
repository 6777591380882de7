// pointer_cursor.h: which mouse pointer the window shows at a point of its client area.
#pragma once

#include "platform/widgets/control.h"
#include "platform/widgets/form.h"

namespace frost {

// The cursor of the control under the point. A graphic control that keeps the default shows
// the cursor of the windowed control it is drawn on, as the platform does; a windowed control
// that keeps the default shows the arrow.
TCursor cursor_at(TForm& form, TPoint point);

}  // namespace frost
