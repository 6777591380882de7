// windows/face_lookup.cpp: Windows has no fontconfig; the faces are the font files shipped in
// fonts\ beside the program.
#include "platform/sdl/face_lookup.h"

#include <filesystem>

#include "platform/sdl/font_library.h"
#include "platform/sdl/shipped_fonts.h"
#include "platform/system/system_places.h"

namespace frost {

struct FaceLookup::State {
  std::filesystem::path folder;
};

FaceLookup::FaceLookup() : state_(std::make_unique<State>()) {
  const auto program = running_program();
  if (!program) throw FontError("cannot tell where the program is, so not where its fonts are");
  state_->folder = program->parent_path() / "fonts";
}

FaceLookup::~FaceLookup() = default;

// The face files are opened by name as they are asked for: nothing to set up ahead.
void FaceLookup::prepare() {}

std::vector<FontFace> FaceLookup::nearest(const std::string& name, std::uint8_t style, int most) {
  return nearest_shipped_faces(state_->folder, name, style, most);
}

}  // namespace frost
