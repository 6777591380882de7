// text_renderer.h: draws lines of text with SDL_ttf, keeping recent renders for repaints.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "platform/widgets/color.h"
#include "platform/widgets/font.h"
#include "platform/widgets/geometry.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/ttf_functions.h"

namespace frost {

class TextRenderer {
 public:
  // Renders kept for repaints, in bytes of pixels and bookkeeping: several screens' worth
  // of captions (one screen holds well under 150 KB of them).
  static constexpr std::size_t kDefaultBytesKept = 512 * 1024;

  explicit TextRenderer(FontLibrary& fonts, std::size_t bytes_kept = kDefaultBytesKept)
      : fonts_(fonts), bytes_limit_(bytes_kept) {}

  // The text in the font and colour on a transparent surface, or null for text that shows
  // nothing. The renderer owns the surface; it stays valid until the next call.
  SDL_Surface* render(const TFont& font, TColor color, const std::string& text);
  TPoint size(const TFont& font, const std::string& text) { return fonts_.text_size(font, text); }
  int line_height(const TFont& font) { return ttf().FontHeight(fonts_.open(font)); }
  // Blends the text onto the target with its top-left corner at (x, y), inside the target's
  // clip rectangle.
  void draw(SDL_Surface* target, const TFont& font, TColor color, const std::string& text, int x, int y);

  // What is kept now: at most the limit, except a single render larger than it, which is
  // kept until the next one.
  std::size_t bytes_kept() const { return bytes_kept_; }
  std::size_t renders_kept() const { return renders_.size(); }

 private:
  struct Key {
    std::string name;
    int height;
    std::uint8_t style;
    TColor color;
    std::string text;
    // By tie rather than a defaulted <=>: the browser's C++ library has no <=> for strings.
    bool operator<(const Key& o) const {
      return std::tie(name, height, style, color, text) < std::tie(o.name, o.height, o.style, o.color, o.text);
    }
  };
  struct Render;
  using Renders = std::map<Key, Render>;
  // Least recently drawn first; map iterators stay valid while other entries come and go.
  using Recency = std::list<Renders::iterator>;
  struct Render {
    SurfacePtr surface;
    std::size_t bytes = 0;
    Recency::iterator recency;
  };

  void drop_oldest_beyond_limit();

  FontLibrary& fonts_;
  std::size_t bytes_limit_;
  std::size_t bytes_kept_ = 0;
  Renders renders_;
  Recency recency_;
};

}  // namespace frost
