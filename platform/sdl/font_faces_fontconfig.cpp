// font_faces_fontconfig.cpp: fontconfig picks the installed faces for a font name, with the
// program's own rules for the stand-ins.
#include "platform/sdl/font_library.h"

#include <fontconfig/fontconfig.h>

#include "platform/sdl/font_rules.h"
#include "platform/sdl/ttf_functions.h"

namespace frost {
namespace {

// Fontconfig lists every installed face; past the first few the stand-ins only get worse.
constexpr int kCandidatesKept = 8;

// Drops every style bit but bold and italic, so fonts that differ only in underline share one
// entry in the face cache.
std::uint8_t face_style(std::uint8_t style) { return style & (fsBold | fsItalic); }

// The string fontconfig hands back belongs to the pattern, so it is copied before the set is
// destroyed. A missing value gives an empty string.
std::string string_of(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

int int_of(FcPattern* pattern, const char* object, int fallback) {
  int value = fallback;
  if (FcPatternGetInteger(pattern, object, 0, &value) != FcResultMatch) return fallback;
  return value;
}

}  // namespace

FontLibrary::FontLibrary() {
  if (ttf().Init() != 0) throw FontError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  // This loads the configuration without scanning fonts. The scan waits for FcConfigBuildFonts,
  // after the program's rules are parsed, so that their rejectfont patterns apply to it. Without a
  // system configuration an empty one carries the rules.
  config_ = FcInitLoadConfig();
  if (config_ == nullptr) config_ = FcConfigCreate();
  if (config_ == nullptr ||
      !FcConfigParseAndLoadFromMemory(config_, reinterpret_cast<const FcChar8*>(kFontRules), FcTrue) ||
      !FcConfigBuildFonts(config_)) {
    // A constructor that throws gets no destructor call, so what was started is undone here.
    if (config_ != nullptr) FcConfigDestroy(config_);
    ttf().Quit();
    throw FontError("cannot set up fontconfig");
  }
}

FontLibrary::~FontLibrary() {
  fonts_.clear();  // fonts must close before SDL_ttf stops
  FcConfigDestroy(config_);
  ttf().Quit();
}

const std::vector<FontFace>& FontLibrary::faces(const std::string& name, std::uint8_t style) {
  const auto key = std::make_pair(name, face_style(style));
  if (auto found = faces_.find(key); found != faces_.end()) return found->second;

  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, (style & fsBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, (style & fsItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFalse leaves the list untrimmed, so faces that add no new characters stay in as fallbacks.
  FcFontSet* sorted = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);

  std::vector<FontFace> list;
  // A null set skips the loop and ends in the throw below. Faces without a file do not count
  // towards the limit.
  for (int i = 0; sorted != nullptr && i < sorted->nfont && static_cast<int>(list.size()) < kCandidatesKept; ++i) {
    FcPattern* font = sorted->fonts[i];
    FontFace face;
    face.file = string_of(font, FC_FILE);
    if (face.file.empty()) continue;
    face.index = int_of(font, FC_INDEX, 0);
    face.family = string_of(font, FC_FAMILY);
    // Demibold and heavier count as bold, medium does not. An oblique face counts as italic, since
    // anything but roman does.
    face.bold = int_of(font, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
    face.italic = int_of(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    list.push_back(std::move(face));
  }
  if (sorted != nullptr) FcFontSetDestroy(sorted);
  if (list.empty()) throw FontError("no installed font can stand in for \"" + name + "\"");
  return faces_.emplace(key, std::move(list)).first->second;
}

}  // namespace frost
