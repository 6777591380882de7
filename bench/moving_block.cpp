// moving_block.cpp: the CPU floor the game is measured against: the minimal window with
// SDL's own audio open as the game opens its output (22,050 Hz stereo, 1,024-frame buffers,
// a callback that writes silence) and one 100 x 100 block moved every N ms on the plain
// window surface, only the two rectangles it touched pushed to the screen.
//   moving_block [INTERVAL_MS]   (default 100)
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBlock = 100;
constexpr int kStep = 20;

void write_silence(void*, Uint8* stream, int length) { std::memset(stream, 0, static_cast<std::size_t>(length)); }

}  // namespace

int main(int argc, char** argv) {
  const int interval_ms = argc > 1 ? std::atoi(argv[1]) : 100;
  if (interval_ms <= 0) return 2;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  SDL_AudioSpec wanted{};
  wanted.freq = 22050;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = write_silence;
  const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (audio == 0) return 1;
  SDL_PauseAudioDevice(audio, 0);
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", area.x, area.y, area.w, area.h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  if (!window) return 1;

  SDL_Rect block{0, area.h / 2 - kBlock / 2, kBlock, kBlock};
  const auto paint = [&](bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    const SDL_Rect before = block;
    if (!whole) block.x = (block.x + kStep) % (surface->w - kBlock);
    SDL_FillRect(surface, whole ? nullptr : &before, SDL_MapRGB(surface->format, 0x30, 0x60, 0xA0));
    SDL_FillRect(surface, &block, SDL_MapRGB(surface->format, 0xF0, 0xF0, 0xF0));
    if (whole) {
      SDL_UpdateWindowSurface(window);
    } else {
      const SDL_Rect both[2] = {before, block};
      SDL_UpdateWindowSurfaceRects(window, both, 2);
    }
  };

  auto due = Clock::now() + std::chrono::milliseconds(interval_ms);
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
    SDL_Event event;
    if (left > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(left))) {
      if (event.type == SDL_QUIT) break;
      if (event.type == SDL_WINDOWEVENT) paint(true);
      continue;
    }
    if (Clock::now() < due) continue;
    paint(false);
    due += std::chrono::milliseconds(interval_ms);
  }
  SDL_CloseAudioDevice(audio);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
