// sdl_error.h: the exception the SDL backend throws, carrying SDL's own reason.
#pragma once

#include <stdexcept>
#include <string>

namespace frost {

struct SdlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "<what>: <SDL_GetError()>", for the failure SDL has just reported.
std::string sdl_reason(const std::string& what);

}  // namespace frost
