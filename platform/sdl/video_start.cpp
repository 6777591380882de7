// video_start.cpp: SDL's video on a display that answered, asked again when one did not.
#include "platform/sdl/video_start.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/sdl/sdl_error.h"

namespace frost {
namespace {

// An X server busy with other work now and then drops a connection it has just accepted; a
// second look a moment later finds it. A display that stays silent for a second is not there.
constexpr int kDisplayLooks = 6;
constexpr Uint32 kBetweenLooksMs = 200;

bool no_display_driver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

bool driver_asked_for() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the variable of that name as well
  return asked != nullptr && *asked != '\0';
}

std::string named_display() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

void start_sdl_video() {
  for (int look = 1;; ++look) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError(sdl_reason("cannot start SDL video"));
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || !no_display_driver(driver) || driver_asked_for()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const std::string display = named_display();
    if (display.empty()) throw SdlError("cannot open the window: no display is set (DISPLAY)");
    if (look == kDisplayLooks) throw SdlError("cannot open the window: the display " + display + " does not answer");
    std::fprintf(stderr, "frostvale: the display did not answer; asking again\n");
    SDL_Delay(kBetweenLooksMs);
  }
}

}  // namespace frost
