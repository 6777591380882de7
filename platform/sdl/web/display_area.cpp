// web/display_area.cpp: the page as the display. Its window's size in CSS pixels is the
// maximised window, and the canvas is stretched over it by the page's style sheet:
//   - a page smaller than the design size is laid out larger, at the page's proportions, and
//     the browser scales it down smoothly to fit;
//   - a page holding the design size twice over in device pixels gets a canvas of device
//     pixels, and the form is drawn at a whole-number scale on it, as on a large monitor,
//     so every pixel stays crisp on a screen of two device pixels per CSS pixel.
#include "platform/sdl/display_area.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/widgets/display_scale.h"

namespace frost {
namespace {

struct PageSize {
  double width, height, ratio;  // CSS pixels, and device pixels per CSS pixel
};

// The part of the page the canvas covers: the whole window, unless the page keeps room
// beside it for controls of its own (Module.frostCanvasArea, in CSS pixels).
PageSize page_size() {
  return {EM_ASM_DOUBLE({ return Module.frostCanvasArea ? Module.frostCanvasArea()[0] : window.innerWidth; }),
          EM_ASM_DOUBLE({ return Module.frostCanvasArea ? Module.frostCanvasArea()[1] : window.innerHeight; }),
          EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; })};
}

}  // namespace

TRect usable_display_area(int) {
  const PageSize page = page_size();
  const int device_width = static_cast<int>(std::lround(page.width * page.ratio));
  const int device_height = static_cast<int>(std::lround(page.height * page.ratio));
  if (display_scale(device_width, device_height) >= 2) return {0, 0, device_width, device_height};
  const double css_width = std::max(1.0, page.width), css_height = std::max(1.0, page.height);
  const double enlarge = std::max({1.0, kDesignWidth / css_width, kDesignHeight / css_height});
  return {0, 0, static_cast<int>(std::ceil(css_width * enlarge - 1e-9)),
          static_cast<int>(std::ceil(css_height * enlarge - 1e-9))};
}

int display_scale_of(int display) {
  const TRect area = usable_display_area(display);
  return display_scale(area.width, area.height);
}

int scale_after_resize(int, int width, int height) { return display_scale(width, height); }

bool new_window_is_black() { return true; }

}  // namespace frost
