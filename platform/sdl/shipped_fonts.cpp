// shipped_fonts.cpp: choosing among the shipped faces.
#include "platform/sdl/shipped_fonts.h"

#include "platform/system/system_places.h"
#include "platform/widgets/font.h"

namespace frost {

std::vector<FontFace> nearest_shipped_faces(const std::filesystem::path& folder, const std::string& name,
                                            std::uint8_t style, int most) {
  const std::uint8_t wanted = style & (fsBold | fsItalic);
  std::vector<FontFace> list;
  auto add = [&](const ShippedFace& shipped) {
    if (static_cast<int>(list.size()) >= most) return;
    list.push_back({utf8_from_path(folder / shipped.file), 0, shipped.face_family, shipped.bold, shipped.italic});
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
