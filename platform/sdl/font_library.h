// font_library.h: the nearest installed face for each TFont, and the fonts opened from them.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "platform/widgets/font.h"
#include "platform/widgets/geometry.h"
#include "platform/sdl/face_lookup.h"
#include "platform/sdl/sdl_handles.h"

namespace frost {

struct FontError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FontLibrary {
 public:
  // Starts SDL_ttf and the face lookup; throws FontError.
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The installed faces nearest to a font name and style (fsBold, fsItalic), best first.
  // Never empty: throws FontError when no face at all is installed.
  const std::vector<FontFace>& faces(const std::string& name, std::uint8_t style);
  const FontFace& find(const std::string& name, std::uint8_t style) { return faces(name, style).front(); }

  // The font opened at the TFont's height and style; owned and kept by the library.
  // A face that cannot be opened gives way to the next nearest one, as the platform
  // quietly replaces a font the system lacks.
  TTF_Font* open(const TFont& font);
  TPoint text_size(const TFont& font, const std::string& text);

  // The TTF size (pixels per em) for a Font.Height.
  static int em_pixels(int font_height);

 private:
  struct OpenKey {
    std::string name;
    int height;
    std::uint8_t style;
    // By tie rather than a defaulted <=>: the browser's C++ library has no <=> for strings.
    bool operator<(const OpenKey& o) const { return std::tie(name, height, style) < std::tie(o.name, o.height, o.style); }
  };

  // The font file's bytes, read once; null for one that cannot be read whole.
  const std::vector<unsigned char>* file_bytes(const std::string& path);

  FaceLookup lookup_;
  // Every face file opened, whole: SDL_ttf measures and draws a glyph by reading it from its
  // font, and from a file that is a seek and a read for each glyph of every new text. The
  // game's faces are a few tens of KB each. Declared before the fonts, which read from them.
  std::map<std::string, std::vector<unsigned char>> files_;
  std::map<std::pair<std::string, std::uint8_t>, std::vector<FontFace>> faces_;
  std::map<OpenKey, FontPtr> fonts_;
  // Sizes measured before: a centred caption is measured on every repaint, and SDL_ttf reads
  // each glyph from the font file to measure it. Emptied when full; the captions of a few
  // screens fit many times over.
  static constexpr std::size_t kSizesKept = 512;
  std::map<std::pair<OpenKey, std::string>, TPoint> sizes_;
};

}  // namespace frost
