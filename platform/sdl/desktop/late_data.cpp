// desktop/late_data.cpp: the desktop's files are all on the disk before the program starts.
#include "platform/sdl/late_data.h"

#include <SDL.h>

#include "platform/system/data_folder.h"

namespace frost {

SDL_RWops* open_data_file(const std::string& path) {
  SDL_ClearError();
  return SDL_RWFromFile(data_file(path).c_str(), "rb");  // UTF-8, as SDL takes it
}

}  // namespace frost
