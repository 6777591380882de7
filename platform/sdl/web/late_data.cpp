// web/late_data.cpp: a handler that reads a file still on its way waits for it (an Asyncify
// sleep until the page's fetch has written it), rather than failing as for a missing file.
#include "platform/sdl/late_data.h"

#include <SDL.h>
#include <emscripten.h>

#include "platform/system/data_folder.h"

namespace frost {
namespace {

// Asked first without waiting: the replay runner on Node.js has no late files and no
// Asyncify, and must never reach the wait.
EM_JS(int, late_file_on_its_way, (const char* path), {
  return typeof Module.frostLateFileOnItsWay === 'function' && Module.frostLateFileOnItsWay(UTF8ToString(path)) ? 1 : 0;
});

EM_ASYNC_JS(void, late_file_arrival, (const char* path), {
  await Module.frostLateFileArrival(UTF8ToString(path));
});

}  // namespace

SDL_RWops* open_data_file(const std::string& path) {
  if (late_file_on_its_way(path.c_str()) != 0) late_file_arrival(path.c_str());
  SDL_ClearError();
  return SDL_RWFromFile(data_file(path).c_str(), "rb");
}

}  // namespace frost
