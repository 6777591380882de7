// face_lookup_files.cpp: the faces from the font files shipped with the program: beside it on
// Windows, among the page's own files in the browser.
#include "platform/sdl/face_lookup.h"

#include <filesystem>

#include "platform/font.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/shipped_fonts.h"
#include "platform/system_places.h"

namespace frost {

struct FaceLookup::State {
  std::filesystem::path folder;
};

FaceLookup::FaceLookup() : state_(std::make_unique<State>()) {
#ifdef __EMSCRIPTEN__
  // A page's preloaded files sit in its own file system, the fonts in /fonts.
  state_->folder = "/fonts";
#else
  const auto program = running_program();
  if (!program) throw FontError("cannot tell where the program is, so not where its fonts are");
  state_->folder = program->parent_path() / "fonts";
#endif
}

FaceLookup::~FaceLookup() = default;

void FaceLookup::prepare() {}

std::vector<FontFace> FaceLookup::nearest(const std::string& name, std::uint8_t style, int most) {
  const std::uint8_t wanted = style & (fsBold | fsItalic);
  std::vector<FontFace> list;
  auto add = [&](const ShippedFace& shipped) {
    if (static_cast<int>(list.size()) >= most) return;
    list.push_back({utf8_from_path(state_->folder / shipped.file), 0, shipped.face_family, shipped.bold, shipped.italic});
  };
  // The exact style first, then the family's other faces (SDL_ttf emboldens or slants them),
  // then the window's own font.
  for (const ShippedFace& shipped : kShippedFaces)
    if (name == shipped.family && shipped.style == wanted) add(shipped);
  for (const ShippedFace& shipped : kShippedFaces)
    if (name == shipped.family && shipped.style != wanted) add(shipped);
  if (name != kShippedFaces.front().family) add(kShippedFaces.front());
  return list;
}

}  // namespace frost
