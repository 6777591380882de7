// display_scale.h: the whole-number scale a large display is drawn at, and the mapping of
// window pixels back to the form's own.
#pragma once

#include "platform/widgets/geometry.h"

namespace frost {

// The window's design size: a display that holds it twice over in both directions draws
// every pixel as a square of pixels, so each tile stays sharp.
inline constexpr int kDesignWidth = 1280;
inline constexpr int kDesignHeight = 768;

// 1 on displays smaller than twice the design size in either direction; otherwise the
// largest whole number of design sizes that fit both ways.
constexpr int display_scale(int display_width, int display_height) {
  const int by_width = display_width / kDesignWidth;
  const int by_height = display_height / kDesignHeight;
  const int scale = by_width < by_height ? by_width : by_height;
  return scale >= 2 ? scale : 1;
}

// A point of the window (mouse coordinates) in the form's coordinates.
constexpr TPoint window_to_form(TPoint p, int scale) { return {p.x / scale, p.y / scale}; }

// A rectangle of the form in window pixels.
constexpr TRect form_to_window(const TRect& r, int scale) {
  return {r.left * scale, r.top * scale, r.width * scale, r.height * scale};
}

}  // namespace frost
