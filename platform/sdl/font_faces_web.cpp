// font_faces_web.cpp: the faces a page ships with it, in place of the installed ones that
// fontconfig finds on the desktop. The same free stand-ins as the desktop's rules pick:
// Liberation Sans for "MS Sans Serif", Comic Neue for "Comic Sans MS", Nimbus Mono PS for
// "Courier" and Z003 for "Brush Script". Only the styles the window uses are shipped; any
// other is drawn from the nearest face with SDL_ttf's own bold and slant.
#include "platform/sdl/font_library.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/sdl/ttf_functions.h"

namespace frost {
namespace {

// Where the page's preloaded files put them.
constexpr std::string_view kFontFolder = "/fonts/";

struct ShippedFace {
  std::string_view family;  // the name the window asks for
  std::string_view file;
  std::string_view face_family;
  bool bold;
  bool italic;
};

constexpr std::array kShipped{
    ShippedFace{"MS Sans Serif", "LiberationSans-Regular.ttf", "Liberation Sans", false, false},
    ShippedFace{"MS Sans Serif", "LiberationSans-Bold.ttf", "Liberation Sans", true, false},
    ShippedFace{"MS Sans Serif", "LiberationSans-BoldItalic.ttf", "Liberation Sans", true, true},
    ShippedFace{"Comic Sans MS", "ComicNeue-Bold.otf", "Comic Neue", true, false},
    ShippedFace{"Comic Sans MS", "ComicNeue-BoldItalic.otf", "Comic Neue", true, true},
    ShippedFace{"Courier", "NimbusMonoPS-Regular.otf", "Nimbus Mono PS", false, false},
    ShippedFace{"Brush Script", "Z003-MediumItalic.otf", "Z003", false, true},
};

// Any other name is drawn as the window's own font is.
constexpr std::string_view kFallbackFamily = "MS Sans Serif";

FontFace face_of(const ShippedFace& shipped) {
  return FontFace{std::string(kFontFolder) + std::string(shipped.file), 0, std::string(shipped.face_family),
                  shipped.bold, shipped.italic};
}

// How far a face is from the style asked for: a wrong slant shows more than a wrong weight.
int distance(const ShippedFace& face, std::uint8_t style) {
  return 2 * (face.italic != ((style & fsItalic) != 0)) + (face.bold != ((style & fsBold) != 0));
}

}  // namespace

FontLibrary::FontLibrary() {
  if (ttf().Init() != 0) throw FontError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  fonts_.clear();  // fonts must close before SDL_ttf stops
  ttf().Quit();
}

const std::vector<FontFace>& FontLibrary::faces(const std::string& name, std::uint8_t style) {
  const auto key = std::make_pair(name, static_cast<std::uint8_t>(style & (fsBold | fsItalic)));
  if (auto found = faces_.find(key); found != faces_.end()) return found->second;

  std::string_view family = name;
  if (std::none_of(kShipped.begin(), kShipped.end(), [&](const ShippedFace& f) { return f.family == family; }))
    family = kFallbackFamily;
  std::vector<const ShippedFace*> candidates;
  for (const ShippedFace& face : kShipped)
    if (face.family == family) candidates.push_back(&face);
  std::stable_sort(candidates.begin(), candidates.end(), [style](const ShippedFace* a, const ShippedFace* b) {
    return distance(*a, style) < distance(*b, style);
  });
  std::vector<FontFace> list;
  for (const ShippedFace* face : candidates) list.push_back(face_of(*face));
  // A face of the window's own font last, should the family's files be missing.
  if (family != kFallbackFamily) list.push_back(face_of(kShipped.front()));
  return faces_.emplace(key, std::move(list)).first->second;
}

}  // namespace frost
