// display_area.h: what a maximised window gets on a display, one way per platform: the
// desktop asks SDL about the monitor; a page is its own display, the size of the browser's
// window.
#pragma once

#include "platform/geometry.h"

namespace frost {

// The area a maximised window covers, in window pixels; throws SdlError when unknown.
TRect usable_display_area(int display);

// The whole-number scale the form is drawn at on the display (display_scale.h).
int display_scale_of(int display);

}  // namespace frost
