// font_library.cpp: the face lookup picks the face, SDL_ttf opens it at the window's pixel sizes.
#include "platform/sdl/font_library.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/ttf_functions.h"

namespace frost {
namespace {

// The lookup may list every installed face; past the first few the stand-ins only get worse.
constexpr int kCandidatesKept = 8;

// The platform's default for a font whose height was left at 0.
constexpr int kDefaultEmPixels = 13;

std::uint8_t face_style(std::uint8_t style) { return style & (fsBold | fsItalic); }

// The stream reads from the caller's bytes without copying them, so they must outlive the font.
// The 1 makes SDL_ttf close the stream itself.
TTF_Font* open_from_memory(const std::vector<unsigned char>& bytes, int em, long index) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return stream == nullptr ? nullptr : ttf().OpenFontIndexRW(stream, 1, em, index);
}

}  // namespace

// The lookup member is built before this body runs, so if it throws, SDL_ttf has not been started
// and needs no Quit.
FontLibrary::FontLibrary() {
  if (ttf().Init() != 0) throw FontError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  fonts_.clear();  // fonts must close before SDL_ttf stops
  ttf().Quit();
}

// Heights of -11 and 11 both give 11, and 0 gives 13. For a positive height this is only a first
// guess, which open() corrects.
int FontLibrary::em_pixels(int font_height) {
  if (font_height == 0) return kDefaultEmPixels;
  return std::abs(font_height);
}

// Map entries do not move when others are added, so the reference stays good while later names are
// looked up. An empty result throws before it is cached, and the next call asks again.
const std::vector<FontFace>& FontLibrary::faces(const std::string& name, std::uint8_t style) {
  const auto key = std::make_pair(name, face_style(style));
  if (auto found = faces_.find(key); found != faces_.end()) return found->second;

  std::vector<FontFace> list = lookup_.nearest(name, face_style(style), kCandidatesKept);
  if (list.empty()) throw FontError("no installed font can stand in for \"" + name + "\"");
  return faces_.emplace(key, std::move(list)).first->second;
}

// The pointer leads into the map, where open fonts go on reading, so an entry must not be erased
// or changed while a font uses it. Failures are not remembered.
const std::vector<unsigned char>* FontLibrary::file_bytes(const std::string& path) {
  if (auto found = files_.find(path); found != files_.end()) return &found->second;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  const Sint64 size = SDL_RWsize(file);
  // An unknown size (negative), an empty file or one of 1 GiB and more leaves the buffer empty,
  // which ends in null. The limit also keeps the later cast to int in range.
  std::vector<unsigned char> bytes(size > 0 && size < (Sint64{1} << 30) ? static_cast<std::size_t>(size) : 0);
  const bool whole = !bytes.empty() && SDL_RWread(file, bytes.data(), 1, bytes.size()) == bytes.size();
  SDL_RWclose(file);
  if (!whole) return nullptr;
  return &files_.emplace(path, std::move(bytes)).first->second;
}

TTF_Font* FontLibrary::open(const TFont& font) {
  // The full style is in the key, underline included, because SetFontStyle changes the opened font
  // itself.
  const OpenKey key{font.Name, font.Height, font.Style};
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();

  for (const FontFace& face : faces(font.Name, font.Style)) {
    int em = em_pixels(font.Height);
    const std::vector<unsigned char>* bytes = file_bytes(face.file);
    if (bytes == nullptr) continue;
    FontPtr opened(open_from_memory(*bytes, em, face.index));
    if (!opened) continue;
    if (font.Height > 0) {
      // A positive height is the whole cell, internal leading included: scale the em to fit.
      const int cell = ttf().FontHeight(opened.get());
      if (cell > 0 && cell != font.Height) {
        // With Height 16, an em of 16 that gives a cell of 19 becomes 16 * 16 / 19 = 13.47, so 13.
        // If reopening fails, the first size is kept.
        em = std::max(1, static_cast<int>(std::lround(double(em) * font.Height / cell)));
        FontPtr resized(open_from_memory(*bytes, em, face.index));
        if (resized) opened = std::move(resized);
      }
    }
    // Only what the face lacks is synthesised, so a bold face is not emboldened twice. Underline
    // is never part of a face and is always drawn.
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
  auto key = std::make_pair(OpenKey{font.Name, font.Height, font.Style}, text);
  if (auto found = sizes_.find(key); found != sizes_.end()) return found->second;
  TTF_Font* opened = open(font);
  // Empty text, or text that cannot be measured, keeps width 0 and the font's line height.
  TPoint size{0, ttf().FontHeight(opened)};
  int width = 0, height = 0;
  if (!text.empty() && ttf().SizeUTF8(opened, text.c_str(), &width, &height) == 0) size = {width, height};
  // Clearing before the insert keeps the map at 512 entries at most. The size is returned by
  // value, so callers lose nothing.
  if (sizes_.size() >= kSizesKept) sizes_.clear();
  sizes_.emplace(std::move(key), size);
  return size;
}

}  // namespace frost
