// web/face_lookup.cpp: the faces are the shipped font files among the page's preloaded files,
// which sit in its own file system, the fonts in /fonts.
#include "platform/sdl/face_lookup.h"

#include "platform/sdl/shipped_fonts.h"

namespace frost {

struct FaceLookup::State {};

FaceLookup::FaceLookup() : state_(std::make_unique<State>()) {}

FaceLookup::~FaceLookup() = default;

// The face files are opened by name as they are asked for: nothing to set up ahead.
void FaceLookup::prepare() {}

std::vector<FontFace> FaceLookup::nearest(const std::string& name, std::uint8_t style, int most) {
  return nearest_shipped_faces("/fonts", name, style, most);
}

}  // namespace frost
