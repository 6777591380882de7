// text_renderer.h: draws lines of text with SDL_ttf, keeping recent renders for repaints.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>

#include <SDL.h>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/ttf_functions.h"

namespace frost {

class TextRenderer {
 public:
  explicit TextRenderer(FontLibrary& fonts) : fonts_(fonts) {}

  // The text in the font and colour on a transparent surface, or null for text that shows
  // nothing. The renderer owns the surface; it stays valid until the next call.
  SDL_Surface* render(const TFont& font, TColor color, const std::string& text);
  TPoint size(const TFont& font, const std::string& text) { return fonts_.text_size(font, text); }
  int line_height(const TFont& font) { return ttf().FontHeight(fonts_.open(font)); }
  // Blends the text onto the target with its top-left corner at (x, y), inside the target's
  // clip rectangle.
  void draw(SDL_Surface* target, const TFont& font, TColor color, const std::string& text, int x, int y);

 private:
  struct Key {
    std::string name;
    int height;
    std::uint8_t style;
    TColor color;
    std::string text;
    auto operator<=>(const Key&) const = default;
  };

  FontLibrary& fonts_;
  std::map<Key, SurfacePtr> renders_;
};

}  // namespace frost
