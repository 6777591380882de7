// desktop/display_area.cpp: the monitor's usable bounds, as SDL reports them.
#include "platform/sdl/display_area.h"

#include <SDL.h>

#include "platform/widgets/display_scale.h"
#include "platform/sdl/sdl_error.h"

namespace frost {

// Reports a monitor's bounds and derives the window scale from them; on the desktop that scale
// stays unchanged through a resize. Full bounds stand in when the usable ones are unavailable, and
// only a double failure throws.
TRect usable_display_area(int display) {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 && SDL_GetDisplayBounds(display, &area) != 0)
    throw SdlError(sdl_reason("cannot find the size of the display"));
  return {area.x, area.y, area.w, area.h};
}

int display_scale_of(int display) {
  SDL_Rect size{};
  // Scale comes from the full monitor size, not the area left beside taskbars.
  if (SDL_GetDisplayBounds(display, &size) != 0) {
    const TRect area = usable_display_area(display);
    return display_scale(area.width, area.height);
  }
  return display_scale(size.w, size.h);
}

int scale_after_resize(int scale, int, int) { return scale; }

bool new_window_is_black() { return false; }

}  // namespace frost
