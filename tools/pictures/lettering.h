// lettering.h: the game's headings (red letters studded with small stars) and plain text.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "colour.h"

namespace frost::pictures {

struct Font {
  const char* family;
  double size_px;
  cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_BOLD;
  cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
};

// Colours of one kind of lettering: a vertical gradient inside a dark outline, with a
// light rim that lifts the letters off busy backgrounds.
struct Ink {
  Rgb top;
  Rgb bottom;
  Rgb outline;
  Rgb rim;
  bool studded = true;  // small white and gold stars sprinkled over the letters
};

Ink red_ink();
Ink yellow_ink();

enum class Align { left, centre, right };

// The headline face of every picture.
Font heading_font(double size_px);
// The small face of legends and captions.
Font caption_font(double size_px);

double text_advance(cairo_t* context, const Font& font, std::string_view text);

// Draws `text` with its baseline at `baseline`; `x` is its left, centre or right end.
// Returns the x where the next piece of text would start.
double draw_lettering(cairo_t* context, std::string_view text, const Font& font, const Ink& ink,
                      double x, double baseline, Align align, std::uint32_t seed);

double draw_plain_text(cairo_t* context, std::string_view text, const Font& font, Rgb colour,
                       double x, double baseline, Align align);

}  // namespace frost::pictures
