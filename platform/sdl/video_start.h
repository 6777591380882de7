// video_start.h: SDL's video started on a display the player can see.
#pragma once

namespace frost {

// Starts SDL's video or throws SdlError. Where no display answers, SDL would quietly fall back
// to a window nobody can see (its offscreen driver), and the game would play on unseen; that
// is a failure here unless SDL_VIDEODRIVER asked for such a driver (tests, benchmarks).
void start_sdl_video();

}  // namespace frost
