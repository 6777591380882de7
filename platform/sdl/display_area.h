// display_area.h: what a maximised window gets on a display, one way per platform: the
// desktop asks SDL about the monitor; a page is its own display, the size of the browser's
// window.
#pragma once

#include "platform/widgets/geometry.h"

namespace frost {

// The area a maximised window covers, in window pixels; throws SdlError when unknown.
TRect usable_display_area(int display);

// The whole-number scale the form is drawn at on the display (display_scale.h).
int display_scale_of(int display);

// The scale once the window has been resized to `width` x `height` window pixels: on the
// desktop the display's, kept as it was taken when the window was maximised; a page is a
// display as large as its window.
int scale_after_resize(int scale, int width, int height);

// Whether a window shows black before anything is drawn in it: a page's canvas lies on the
// page's black background, while a desktop window shows whatever was on the screen.
bool new_window_is_black();

}  // namespace frost
