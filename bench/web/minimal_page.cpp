// minimal_page.cpp: the browser's floors the page is measured against, built with the game's
// own compiler and linker flags (cmake/web_page.cmake): SDL2 opens a canvas of the page's
// size, fills it, and waits for events, nothing else (minimal_page; minimal_page_data is the
// same program carrying the data the game has in memory before main).
//
// Built with FROST_FLOOR_TONE (floor_tone_page), it is the fixed floor of the idle intro's
// CPU: it also does what the intro does at all, with settings of its own that do not follow
// the game's: SDL's audio at 22,050 Hz, stereo, 1,024-frame buffers, playing a quiet tone
// (resumed by the first key, as the game's is), and SDL's joystick support started.
#include <SDL.h>
#include <emscripten.h>

#include <cmath>
#include <cstdint>

namespace {

#ifdef FROST_FLOOR_TONE
constexpr int kToneRate = 22050;
double phase = 0;

void tone(void*, Uint8* stream, int length) {
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  for (int i = 0; i + 1 < length / 2; i += 2) {
    const auto sample = static_cast<std::int16_t>(3000 * std::sin(phase));
    out[i] = out[i + 1] = sample;
    phase += 2 * M_PI * 440 / kToneRate;
  }
}

bool start_tone() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_JOYSTICK) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kToneRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = tone;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) return false;
  SDL_PauseAudioDevice(device, 0);
  return true;
}
#else
bool start_tone() { return true; }
#endif

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const int width = EM_ASM_INT({ return window.innerWidth; });
  const int height = EM_ASM_INT({ return window.innerHeight; });
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_SHOWN);
  if (!window) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x30, 0x60, 0xA0));
  SDL_UpdateWindowSurface(window);
  if (!start_tone()) return 1;
  SDL_Event event;
  for (;;) {
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) return 0;
    emscripten_sleep(100);
  }
}
