// font_library.cpp: fontconfig picks the face, SDL_ttf opens it at the window's pixel sizes.
#include "platform/sdl/font_library.h"

#include <algorithm>
#include <cmath>

#include <fontconfig/fontconfig.h>

#include "platform/sdl/font_rules.h"
#include "platform/sdl/ttf_functions.h"

namespace frost {
namespace {

// Fontconfig lists every installed face; past the first few the stand-ins only get worse.
constexpr int kCandidatesKept = 8;

// The platform's default for a font whose height was left at 0.
constexpr int kDefaultEmPixels = 13;

std::uint8_t face_style(std::uint8_t style) { return style & (fsBold | fsItalic); }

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
  config_ = FcInitLoadConfig();
  if (config_ == nullptr) config_ = FcConfigCreate();
  if (config_ == nullptr ||
      !FcConfigParseAndLoadFromMemory(config_, reinterpret_cast<const FcChar8*>(kFontRules), FcTrue) ||
      !FcConfigBuildFonts(config_)) {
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

int FontLibrary::em_pixels(int font_height) {
  if (font_height == 0) return kDefaultEmPixels;
  return std::abs(font_height);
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
  FcFontSet* sorted = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);

  std::vector<FontFace> list;
  for (int i = 0; sorted != nullptr && i < sorted->nfont && static_cast<int>(list.size()) < kCandidatesKept; ++i) {
    FcPattern* font = sorted->fonts[i];
    FontFace face;
    face.file = string_of(font, FC_FILE);
    if (face.file.empty()) continue;
    face.index = int_of(font, FC_INDEX, 0);
    face.family = string_of(font, FC_FAMILY);
    face.bold = int_of(font, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
    face.italic = int_of(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    list.push_back(std::move(face));
  }
  if (sorted != nullptr) FcFontSetDestroy(sorted);
  if (list.empty()) throw FontError("no installed font can stand in for \"" + name + "\"");
  return faces_.emplace(key, std::move(list)).first->second;
}

TTF_Font* FontLibrary::open(const TFont& font) {
  const OpenKey key{font.Name, font.Height, font.Style};
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();

  for (const FontFace& face : faces(font.Name, font.Style)) {
    int em = em_pixels(font.Height);
    FontPtr opened(ttf().OpenFontIndex(face.file.c_str(), em, face.index));
    if (!opened) continue;
    if (font.Height > 0) {
      // A positive height is the whole cell, internal leading included: scale the em to fit.
      const int cell = ttf().FontHeight(opened.get());
      if (cell > 0 && cell != font.Height) {
        em = std::max(1, static_cast<int>(std::lround(double(em) * font.Height / cell)));
        FontPtr resized(ttf().OpenFontIndex(face.file.c_str(), em, face.index));
        if (resized) opened = std::move(resized);
      }
    }
    int synthetic = TTF_STYLE_NORMAL;
    if ((font.Style & fsBold) && !face.bold) synthetic |= TTF_STYLE_BOLD;
    if ((font.Style & fsItalic) && !face.italic) synthetic |= TTF_STYLE_ITALIC;
    if (font.Style & fsUnderline) synthetic |= TTF_STYLE_UNDERLINE;
    ttf().SetFontStyle(opened.get(), synthetic);
    return fonts_.emplace(key, std::move(opened)).first->second.get();
  }
  throw FontError("no installed font for \"" + font.Name + "\" can be opened: " + TTF_GetError());
}

TPoint FontLibrary::text_size(const TFont& font, const std::string& text) {
  TTF_Font* opened = open(font);
  if (text.empty()) return {0, ttf().FontHeight(opened)};
  int width = 0, height = 0;
  if (ttf().SizeUTF8(opened, text.c_str(), &width, &height) != 0) return {0, ttf().FontHeight(opened)};
  return {width, height};
}

}  // namespace frost
