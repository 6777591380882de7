// lettering.cpp: star-studded headings drawn from the font's outlines.
#include "lettering.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "canvas.h"
#include "random_stream.h"
#include "shapes.h"

namespace frost::pictures {
namespace {

// Measures text and draws it through cairo, either plainly or as layered headings built from glyph
// outlines. Both drawing functions turn the requested alignment into a left edge through start_x,
// which relies on text_advance, and return the x where following text can begin. Headings reuse
// one copied glyph path for shadow, rim, outline and body, then clip to it for gloss and optional
// stars. Font changes are made inside a cairo save and restore, so they do not leak to the caller.
void select(cairo_t* context, const Font& font) {
  cairo_select_font_face(context, font.family, font.slant, font.weight);
  cairo_set_font_size(context, font.size_px);
}

// Aligns by advance, not by visible ink: right-aligned text with an advance of 200 at x 1240
// starts at 1040.
double start_x(cairo_t* context, const Font& font, std::string_view text, double x, Align align) {
  const double advance = text_advance(context, font, text);
  switch (align) {
    case Align::left: return x;
    case Align::centre: return x - advance / 2;
    case Align::right: return x - advance;
  }
  return x;
}

// Stars land anywhere in the ink box; the clip to the glyphs keeps the ones on letters,
// so each letter carries a few and they are cut cleanly at its edge.
void sprinkle_stars(cairo_t* context, double left, double top, double width, double height,
                    double size_px, std::uint32_t seed) {
  RandomStream random(seed);
  // Scales the count with the ink area measured in squares of the font size, so density holds at
  // any size. An area of 500 x 100 at size 100 gives 5 * 14 + 3 = 73 stars.
  const int count = static_cast<int>(width * height / (size_px * size_px) * 14) + 3;
  for (int i = 0; i < count; ++i) {
    const double x = left + random.unit() * width;
    const double y = top + random.unit() * height;
    const double radius = size_px * random.between(0.035, 0.075);
    const bool gold = random.unit() < 0.4;
    star_path(context, x, y, radius, radius * 0.42, 5, random.between(-0.3, 0.3));
    set_source(context, gold ? hex(0xFFE07A) : hex(0xFFF8EC), random.between(0.75, 1.0));
    cairo_fill(context);
  }
  // A few pin-point sparkles between the stars.
  for (int i = 0; i < count; ++i) {
    // Continues the same random stream, so any extra draw in the loop above would move these
    // sparkles too.
    const double x = left + random.unit() * width;
    const double y = top + random.unit() * height;
    // The 0.6 floor takes over below a font size of 50, so the dots do not shrink away.
    cairo_arc(context, x, y, std::max(0.6, size_px * 0.012), 0, 2 * std::numbers::pi);
    set_source(context, hex(0xFFFBEF), 0.8);
    cairo_fill(context);
  }
}

}  // namespace

Ink red_ink() { return {hex(0xFF3A2A), hex(0xB80A0C), hex(0x5A0004), hex(0xFFF1D0), true}; }

Ink yellow_ink() { return {hex(0xFFF27A), hex(0xF2B800), hex(0x6A3A00), hex(0xFFF8E0), false}; }

Font heading_font(double size_px) {
  return {"URW Bookman", size_px, CAIRO_FONT_WEIGHT_BOLD, CAIRO_FONT_SLANT_ITALIC};
}

Font caption_font(double size_px) {
  return {"Comic Neue", size_px, CAIRO_FONT_WEIGHT_BOLD, CAIRO_FONT_SLANT_NORMAL};
}

double text_advance(cairo_t* context, const Font& font, std::string_view text) {
  cairo_save(context);
  select(context, font);
  cairo_text_extents_t extents;
  // A string_view need not end in a zero byte, but cairo reads a C string, hence the copy.
  const std::string owned(text);
  cairo_text_extents(context, owned.c_str(), &extents);
  cairo_restore(context);
  return extents.x_advance;
}

double draw_lettering(cairo_t* context, std::string_view text, const Font& font, const Ink& ink,
                      double x, double baseline, Align align, std::uint32_t seed) {
  const std::string owned(text);
  const double left = start_x(context, font, text, x, align);
  cairo_save(context);
  select(context, font);
  cairo_text_extents_t extents;
  cairo_text_extents(context, owned.c_str(), &extents);
  cairo_new_path(context);
  cairo_move_to(context, left, baseline);
  cairo_text_path(context, owned.c_str());
  // Filling and stroking consume the current path, so a copy is kept and appended again for each
  // layer.
  cairo_path_t* glyphs = cairo_copy_path(context);
  const double size = font.size_px;
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);

  // Soft drop shadow, then the light rim, then the dark outline, then the body.
  cairo_new_path(context);
  cairo_save(context);
  // The offset applies as the path is appended. Cairo's save and restore do not cover the path, so
  // the shifted outline survives the restore while later layers return to the unshifted position.
  cairo_translate(context, size * 0.035, size * 0.045);
  cairo_append_path(context, glyphs);
  cairo_restore(context);
  set_source(context, hex(0x3C1400), 0.35);
  cairo_fill(context);

  cairo_append_path(context, glyphs);
  // Strokes are centred on the glyph edge. At size 100 the rim reaches 6.5 pixels outward and the
  // outline 2.75, which leaves 3.75 pixels of rim showing; the body later covers the inner halves.
  cairo_set_line_width(context, size * 0.13);
  set_source(context, ink.rim, 0.85);
  cairo_stroke(context);

  cairo_append_path(context, glyphs);
  cairo_set_line_width(context, std::max(1.2, size * 0.055));
  set_source(context, ink.outline);
  cairo_stroke(context);

  // The bearing is measured from the baseline and is negative for ink above it. One gradient spans
  // the ink height of the whole string, so short letters do not get the full colour range.
  const double top = baseline + extents.y_bearing;
  const double bottom = top + extents.height;
  cairo_pattern_t* body = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgb(body, 0, ink.top.r / 255, ink.top.g / 255, ink.top.b / 255);
  cairo_pattern_add_color_stop_rgb(body, 1, ink.bottom.r / 255, ink.bottom.g / 255,
                                   ink.bottom.b / 255);
  cairo_append_path(context, glyphs);
  cairo_set_source(context, body);
  cairo_fill_preserve(context);
  cairo_pattern_destroy(body);

  // Gloss on the upper half of every letter.
  cairo_save(context);
  // Uses the path preserved by the body fill. The clip holds for both gloss and stars, until the
  // restore below.
  cairo_clip(context);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, top, 0, top + extents.height * 0.55);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
  cairo_set_source(context, gloss);
  cairo_paint(context);
  cairo_pattern_destroy(gloss);
  if (ink.studded)
    sprinkle_stars(context, left + extents.x_bearing, top, extents.width, extents.height, size,
                   seed);
  cairo_restore(context);

  // The copied path belongs to this function and can go only after the last append.
  cairo_path_destroy(glyphs);
  cairo_restore(context);
  return left + extents.x_advance;
}

// Draws the glyphs directly in a single colour, with no outline layers, and needs no seed.
double draw_plain_text(cairo_t* context, std::string_view text, const Font& font, Rgb colour,
                       double x, double baseline, Align align) {
  const std::string owned(text);
  const double left = start_x(context, font, text, x, align);
  cairo_save(context);
  select(context, font);
  set_source(context, colour);
  cairo_move_to(context, left, baseline);
  cairo_show_text(context, owned.c_str());
  cairo_text_extents_t extents;
  cairo_text_extents(context, owned.c_str(), &extents);
  cairo_restore(context);
  return left + extents.x_advance;
}

}  // namespace frost::pictures
