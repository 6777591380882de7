// piece_tiles.cpp: the snowball and the eleven framed piece pictures, drawn at 20 x 20.
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "shapes.h"
#include "tile_pixels.h"
#include "tiles.h"

namespace frost::pictures {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int last = tile_size - 1;

// Highlights stay a shade off pure white: pure white is the transparency key.
constexpr Rgb snow = hex(0xF2F5F9);

void add_stop(cairo_pattern_t* pattern, double offset, Rgb c) {
  cairo_pattern_add_color_stop_rgb(pattern, offset, c.r / 255, c.g / 255, c.b / 255);
}

// Fills a disc shaded as if lit from the upper left. The light circle of the gradient lies wholly
// inside the outer one, so the gradient covers the entire disc. The arc joins whatever path is
// current, so callers must have finished theirs first.
void fill_sphere(cairo_t* cr, double x, double y, double radius, Rgb light, Rgb base, Rgb dark) {
  cairo_pattern_t* sphere =
      cairo_pattern_create_radial(x - radius * 0.4, y - radius * 0.45, radius * 0.1, x, y, radius);
  add_stop(sphere, 0, light);
  add_stop(sphere, 0.45, base);
  add_stop(sphere, 1, dark);
  cairo_arc(cr, x, y, radius, 0, 2 * pi);
  cairo_set_source(cr, sphere);
  cairo_fill(cr);
  cairo_pattern_destroy(sphere);
}

// Antialiased edges against the white ground that come out all but white would show as
// faint specks once the white turns see-through; they become ground again.
void settle_near_white(Canvas& tile) {
  for (int y = 0; y < tile_size; ++y)
    for (int x = 0; x < tile_size; ++x) {
      const Rgb c = tile.colour(x, y);
      // All three channels must reach 250. The palest colours painted on purpose stay below in at
      // least one: `snow` has a red of 242, and 0xF6F8FB has 246.
      if (c.r >= 250 && c.g >= 250 && c.b >= 250) tile.set_pixel(x, y, pure_white);
    }
}

// Overwrites the outermost ring of pixels, so anything a picture has drawn there is lost.
void frame(Canvas& tile) {
  for (int i = 0; i < tile_size; ++i) {
    tile.set_pixel(i, 0, pure_red);
    tile.set_pixel(i, last, pure_red);
    tile.set_pixel(0, i, pure_red);
    tile.set_pixel(last, i, pure_red);
  }
  // The loop above has painted the corners red along with the sides, so they can be set back to
  // the ground colour only afterwards.
  for (int x : {0, last})
    for (int y : {0, last}) tile.set_pixel(x, y, pure_white);
}

void snowball(cairo_t* cr) {
  fill_sphere(cr, 10, 10, 8.4, snow, hex(0xD9DEE6), hex(0x8F98A6));
  // The outline covers radii from 7.65 to 8.55 and so hides the soft edge of the ball, which ends
  // at 8.4.
  cairo_arc(cr, 10, 10, 8.1, 0, 2 * pi);
  set_source(cr, hex(0x77808E));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Packed-snow lumps: a shadowed pixel under a lit one.
  const int lumps[][2] = {{12, 5}, {5, 11}, {13, 12}, {9, 14}, {15, 8}, {8, 9}, {11, 10}};
  for (const auto& lump : lumps) {
    fill_pixel(cr, lump[0], lump[1], hex(0xEEF1F5));
    fill_pixel(cr, lump[0], lump[1] + 1, hex(0xB0B8C4));
  }
  fill_pixels(cr, 6, 5, 2, 1, hex(0xF6F8FB));
  fill_pixel(cr, 5, 6, hex(0xF6F8FB));
}

// Builds the tree from the ground up, so that each part overlaps the one below: trunk, three
// tiers, baubles, star.
void fir_tree(cairo_t* cr) {
  fill_pixels(cr, 9, 16, 2, 3, hex(0x7A4A1E));
  fill_pixel(cr, 9, 16, hex(0x9A6430));
  const double tiers[][3] = {{9.5, 16.8, 7.4}, {7.0, 13.2, 5.6}, {4.2, 9.6, 3.6}};
  // Each row holds apex, base and half-width, lowest tier first. The apex is raised by another
  // 1.5, so the lowest tier runs from y = 8 to 16.8, and the middle one, with its base at 13.2,
  // covers its upper part.
  for (const auto& tier : tiers) {
    const double apex = tier[0];
    const double base = tier[1];
    const double half = tier[2];
    cairo_move_to(cr, 10, apex - 1.5);
    cairo_line_to(cr, 10 + half, base);
    cairo_line_to(cr, 10 - half, base);
    cairo_close_path(cr);
    // The gradient spans the tier's own width, so every tier goes from light at its left end to
    // dark at its right.
    cairo_pattern_t* needles = cairo_pattern_create_linear(10 - half, 0, 10 + half, 0);
    add_stop(needles, 0, hex(0x3FA64A));
    add_stop(needles, 0.55, hex(0x1F7C32));
    add_stop(needles, 1, hex(0x125A24));
    cairo_set_source(cr, needles);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(needles);
    set_source(cr, hex(0x0D4A1C));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  // Orange baubles, each a lit pixel over a darker one.
  const int baubles[][2] = {{11, 7}, {8, 10}, {12, 11}, {6, 14}, {10, 14}, {14, 15}};
  for (const auto& b : baubles) {
    fill_pixel(cr, b[0], b[1], hex(0xFF9422));
    fill_pixel(cr, b[0], b[1] + 1, hex(0xD86A08));
  }
  // The star comes last because it hides the point of the top tier, which reaches up to y = 2.7.
  star_path(cr, 10, 3.3, 2.9, 1.2);
  set_source(cr, hex(0xFFD21A));
  cairo_fill_preserve(cr);
  set_source(cr, hex(0xC89000));
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
}

void snowman(cairo_t* cr) {
  // Stick arms behind the body.
  cairo_set_line_width(cr, 1.0);
  set_source(cr, hex(0x6B3E1A));
  // The arms and their twigs form one path of four separate lines, stroked once. The inner ends,
  // at x = 7 and 13, lie inside the body, which is painted over them next.
  cairo_move_to(cr, 7, 13.5);
  cairo_line_to(cr, 2.5, 10);
  cairo_move_to(cr, 4, 11.2);
  cairo_line_to(cr, 3.6, 8.8);
  cairo_move_to(cr, 13, 13.5);
  cairo_line_to(cr, 17.5, 10);
  cairo_move_to(cr, 16, 11.2);
  cairo_line_to(cr, 16.6, 8.8);
  cairo_stroke(cr);

  fill_sphere(cr, 10, 15, 4.4, snow, hex(0xDCE2EA), hex(0x9AA3B2));
  // The head follows the body because the two overlap: the body reaches up to y = 10.6 and the
  // head down to 11.9. The scarf later covers this seam.
  fill_sphere(cr, 10, 8.6, 3.3, snow, hex(0xDCE2EA), hex(0x9AA3B2));
  cairo_arc(cr, 10, 15, 4.2, 0, 2 * pi);
  // Without a new sub-path, cairo would draw a straight line from the end of the body's circle to
  // the start of the head's.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 10, 8.6, 3.1, 0, 2 * pi);
  set_source(cr, hex(0x7E8796));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);

  // Green scarf with a hanging end.
  fill_pixels(cr, 7, 11, 6, 1, hex(0x22A03E));
  fill_pixels(cr, 7, 12, 6, 1, hex(0x15772C));
  fill_pixels(cr, 11, 13, 2, 2, hex(0x1A8A34));
  fill_pixel(cr, 12, 14, hex(0x13702A));

  fill_pixel(cr, 9, 8, hex(0x1A1A1A));
  fill_pixel(cr, 11, 8, hex(0x1A1A1A));
  fill_pixel(cr, 10, 9, hex(0xF07810));
  fill_pixel(cr, 11, 9, hex(0xFFA040));
  fill_pixel(cr, 10, 15, hex(0x2A2A2A));
  fill_pixel(cr, 10, 17, hex(0x2A2A2A));

  // Black top hat with a red band.
  fill_pixels(cr, 7, 1, 6, 4, hex(0x161616));
  // The lit left column and the red band repaint parts of the black crown, so they must follow it.
  // The band takes the crown's lowest row, just above the brim.
  fill_pixels(cr, 7, 1, 1, 4, hex(0x3C3C3C));
  fill_pixels(cr, 7, 4, 6, 1, hex(0xB01018));
  fill_pixels(cr, 5, 5, 10, 1, hex(0x101010));
}

// Paints the felt first, then the trim over its lower edge and the pompom over its tip.
void winter_hat(cairo_t* cr) {
  cairo_move_to(cr, 3.5, 14);
  // The crown leans to the right and ends at (14.5, 4.2), almost at the centre of the pompom,
  // which therefore hides the point.
  cairo_curve_to(cr, 4, 7, 8, 2.5, 14.5, 4.2);
  cairo_curve_to(cr, 13, 6.5, 15.5, 10, 16.5, 14);
  cairo_close_path(cr);
  cairo_pattern_t* felt = cairo_pattern_create_linear(3, 4, 17, 14);
  add_stop(felt, 0, hex(0xF0343C));
  add_stop(felt, 0.6, hex(0xC8141E));
  add_stop(felt, 1, hex(0x8A0A12));
  cairo_set_source(cr, felt);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(felt);
  set_source(cr, hex(0x6A0610));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);

  // Fur trim and pompom: off-white with grey shading so they stay visible.
  cairo_move_to(cr, 3.2, 12.8);
  // The trim starts at about y = 12, above the felt's lower edge at 14, so no gap can show between
  // them.
  cairo_curve_to(cr, 8, 11.6, 12, 11.6, 16.8, 12.8);
  cairo_line_to(cr, 17.4, 17.2);
  cairo_curve_to(cr, 12, 18.2, 8, 18.2, 2.6, 17.2);
  cairo_close_path(cr);
  cairo_pattern_t* fur = cairo_pattern_create_linear(0, 12, 0, 18);
  add_stop(fur, 0, snow);
  add_stop(fur, 0.6, hex(0xE2E5EA));
  add_stop(fur, 1, hex(0xB4BAC4));
  cairo_set_source(cr, fur);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fur);
  set_source(cr, hex(0x9AA0AA));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  for (const int x : {5, 8, 11, 14}) fill_pixel(cr, x, 15, hex(0xC8CCD4));

  fill_sphere(cr, 15, 4.2, 2.5, snow, hex(0xE2E6EC), hex(0xA4AAB6));
}

// The colours and measures that set one gift tile apart from another, in tile pixels.
// draw_piece_tile fills it by position, so reordering the fields would silently mix up the numbers
// there.
struct TileGift {
  Rgb paper;
  Rgb ribbon;
  int body_top;       // the lid sits two pixels above it
  int ribbon_xs[2];   // left pixels of the two-pixel vertical ribbons; -1 when absent
  int band_y;         // top pixel of the two-pixel ribbon around the box; -1 when absent
  double bow_reach;   // 0 for no bow
  bool chequered;
};

// Paints the box and lid pixel by pixel, then the dark edges, the ribbons over those edges and
// finally the bow. The box always spans columns 3 to 16 and ends at row 17; only its top varies.
void gift(cairo_t* cr, const TileGift& g) {
  const int left = 3;
  const int right = 16;
  const int bottom = 17;
  const Rgb light = mix(g.paper, hex(0xFFFFFF), 0.3);
  const Rgb dark = scaled(g.paper, 0.68);
  for (int y = g.body_top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      Rgb c = g.paper;
      // Integer division groups the pixels into 2 by 2 squares: (4, 8) gives 2 + 4, which is even
      // and so cream, while (6, 8) gives 3 + 4 and keeps the paper colour.
      if (g.chequered && ((x / 2 + y / 2) % 2 == 0)) c = hex(0xFAF6E8);
      // The four rightmost columns, 13 to 16, form the shaded side. This comes after the chequer
      // so that both of its colours are darkened.
      if (x >= right - 3) c = mix(c, dark, 0.5);
      if (x == left) c = mix(c, light, 0.5);
      fill_pixel(cr, x, y, c);
    }
  // The lid overhangs by a pixel each side.
  for (int y = g.body_top - 2; y < g.body_top; ++y)
    for (int x = left - 1; x <= right + 1; ++x) {
      Rgb c = y == g.body_top - 2 ? light : g.paper;
      if (g.chequered && ((x / 2 + y / 2) % 2 == 0)) c = hex(0xF4EEDA);
      fill_pixel(cr, x, y, c);
    }
  // The box's top row is darkened as the shadow of the lid.
  fill_pixels(cr, left, g.body_top, right - left + 1, 1, scaled(g.paper, 0.55));
  for (int y = g.body_top - 2; y <= bottom; ++y) {
    // The side edges step out by a pixel for the two lid rows: columns 2 and 17 there, 3 and 16
    // along the box.
    fill_pixel(cr, left - (y < g.body_top ? 1 : 0), y, scaled(g.paper, 0.6));
    fill_pixel(cr, right + (y < g.body_top ? 1 : 0), y, scaled(g.paper, 0.5));
  }
  fill_pixels(cr, left, bottom, right - left + 1, 1, scaled(g.paper, 0.5));

  const Rgb ribbon_light = mix(g.ribbon, hex(0xFFFFFF), 0.35);
  for (int ribbon_x : g.ribbon_xs) {
    if (ribbon_x < 0) continue;
    // The height covers the lid and the box. With body_top 8 the ribbon starts at row 6 and is 12
    // pixels long, ending on row 17.
    fill_pixels(cr, ribbon_x, g.body_top - 2, 1, bottom - g.body_top + 3, ribbon_light);
    fill_pixels(cr, ribbon_x + 1, g.body_top - 2, 1, bottom - g.body_top + 3, g.ribbon);
  }
  if (g.band_y >= 0) {
    fill_pixels(cr, left, g.band_y, right - left + 1, 1, ribbon_light);
    fill_pixels(cr, left, g.band_y + 1, right - left + 1, 1, g.ribbon);
  }

  if (g.bow_reach > 0) {
    // For body_top 8 and reach 3.4 the knot lies at 5.5, and the loops are centred 1.87 to either
    // side of x = 10. Each is 2.04 in half-width, so the two just overlap in the middle.
    const double knot_y = g.body_top - 2.5;
    for (double side : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, 10 + side * g.bow_reach * 0.55, knot_y - 1.4);
      // The opposite signs tilt the outer end of both loops upwards.
      cairo_rotate(cr, side * -0.35);
      cairo_scale(cr, g.bow_reach * 0.6, 1.9);
      cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
      // The ellipse stays in the path, while the outline below is drawn without the scale and so
      // has an even width.
      cairo_restore(cr);
      set_source(cr, g.ribbon);
      cairo_fill_preserve(cr);
      set_source(cr, scaled(g.ribbon, 0.6));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
    // The knot covers the place where the loops meet. A knot_y of 5.5 puts it on rows 4 and 5,
    // directly above a lid that starts at row 6.
    fill_pixels(cr, 9, static_cast<int>(knot_y) - 1, 2, 2, scaled(g.ribbon, 0.75));
    fill_pixel(cr, 9, static_cast<int>(knot_y) - 1, ribbon_light);
  }
}

// Every shade of the ball is derived from `glass`, so a new colour needs only one value. The metal
// and the snowflake look the same on each bauble.
void bauble(cairo_t* cr, Rgb glass) {
  // Hanger loop and silver cap.
  fill_pixels(cr, 9, 1, 2, 1, hex(0x8E949E));
  fill_pixel(cr, 8, 2, hex(0x8E949E));
  fill_pixel(cr, 11, 2, hex(0x8E949E));
  fill_sphere(cr, 10, 11.6, 6.7, mix(glass, hex(0xFFFFFF), 0.72), glass, scaled(glass, 0.42));
  cairo_arc(cr, 10, 11.6, 6.5, 0, 2 * pi);
  set_source(cr, scaled(glass, 0.35));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // The cap follows the ball and its outline because the outline reaches into row 4, the cap's
  // lower row.
  fill_pixels(cr, 8, 3, 4, 2, hex(0xC8CCD4));
  fill_pixel(cr, 8, 3, hex(0x9096A0));
  fill_pixel(cr, 10, 3, hex(0xEEF0F4));
  fill_pixels(cr, 8, 4, 4, 1, hex(0x8A909A));
  // Snowflake: three crossing strokes with small tips.
  const Rgb flake = hex(0xF3F5F9);
  const int cx = 10;
  const int cy = 12;
  // The upright strokes reach three pixels from the centre and the diagonals only two, which gives
  // eight arms with the straight ones longest.
  fill_pixels(cr, cx, cy - 3, 1, 7, flake);
  fill_pixels(cr, cx - 3, cy, 7, 1, flake);
  for (int d : {1, 2}) {
    fill_pixel(cr, cx - d, cy - d, flake);
    fill_pixel(cr, cx + d, cy - d, flake);
    fill_pixel(cr, cx - d, cy + d, flake);
    fill_pixel(cr, cx + d, cy + d, flake);
  }
  // Glint on the glass.
  fill_pixels(cr, 6, 8, 2, 1, mix(glass, hex(0xFFFFFF), 0.85));
}

}  // namespace

// Draws one picture on a fresh canvas, cleans up its pale edge pixels and adds the frame. Numbers
// outside the valid range throw before anything is created.
Canvas draw_piece_tile(int number) {
  if (number < 0 || number >= piece_tile_count)
    throw std::out_of_range("no piece tile with that number");
  Canvas tile(tile_size, tile_size);
  {
    // The block limits the life of the context, so cairo drawing is over before the steps below
    // read and set pixels directly.
    CairoContext context = tile.draw();
    cairo_t* cr = context.get();
    const Rgb red = hex(0xE01422);
    const Rgb gold = hex(0xE8B22A);
    switch (number) {
      case 0: snowball(cr); break;
      case 1: fir_tree(cr); break;
      case 2: snowman(cr); break;
      case 3: winter_hat(cr); break;
      case 4: gift(cr, {hex(0xF4C418), red, 8, {9, -1}, 12, 3.4, true}); break;
      case 5: bauble(cr, hex(0x2A62D6)); break;
      case 6: bauble(cr, hex(0xB8862C)); break;
      case 7: bauble(cr, hex(0xD8141E)); break;
      case 8: gift(cr, {hex(0x8A3CC4), red, 9, {9, -1}, 13, 3.6, false}); break;
      // A reach of 0 leaves out the bow, so two upright ribbons and a band are the whole
      // decoration.
      case 9: gift(cr, {hex(0xC8141E), gold, 7, {6, 12}, 11, 0, false}); break;
      case 10: gift(cr, {hex(0x2A9A3C), red, 8, {5, 13}, 12, 2.6, false}); break;
      // With no ribbons at all, the lower box, whose lid starts at row 8, leaves room for the
      // widest bow.
      case 11: gift(cr, {hex(0xA6CC2E), red, 10, {-1, -1}, -1, 4.4, false}); break;
    }
  }
  settle_near_white(tile);
  // The frame goes on last so that it covers artwork reaching the border, such as the snowman's
  // body, which extends to y = 19.4. The snowball, number 0, stays unframed.
  if (number != 0) frame(tile);
  return tile;
}

}  // namespace frost::pictures
