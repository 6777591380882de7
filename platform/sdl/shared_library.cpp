// shared_library.cpp: SDL's portable dlopen behind SharedLibrary.
#include "platform/sdl/shared_library.h"

#include <SDL.h>

namespace frost {

// Opens the library once and looks up every function through that handle, turning a null from SDL
// into a SharedLibraryError.
SharedLibrary::SharedLibrary(std::string soname) : soname_(std::move(soname)) {
  handle_ = SDL_LoadObject(soname_.c_str());
  if (handle_ == nullptr) throw SharedLibraryError("cannot open " + soname_ + ": " + SDL_GetError());
}

void* SharedLibrary::address_of(const char* name) const {
  void* address = SDL_LoadFunction(handle_, name);
  // SDL's reason is read at once, before another SDL failure replaces it.
  if (address == nullptr) throw SharedLibraryError(soname_ + " has no " + name + ": " + SDL_GetError());
  return address;
}

}  // namespace frost
