// screenshot.h: the whole window drawn in-process into a picture, with no display needed.
#pragma once

#include <string>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/form.h"
#include "platform/sdl/painter.h"

namespace frost {

// The form's client area with its message boxes, as the window would show it. Leaves the
// form's pending repaint alone.
TBitmap take_screenshot(TForm& form, Painter& painter);
// The same, written as a 24-bit BMP file; throws BitmapError.
void save_screenshot(TForm& form, Painter& painter, const std::string& path);

}  // namespace frost
