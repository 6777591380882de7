// marker_tiles.cpp: the five special-block markers and the preview block, drawn at 20 x 20.
#include <cmath>

#include "noise.h"
#include "tiles.h"

namespace frost::pictures {
namespace {

constexpr int last = tile_size - 1;

// The three pixels that cut a corner: the corner itself and its two neighbours.
bool in_cut_corner(int x, int y) {
  const int dx = x == 0 || x == last ? 0 : x == 1 || x == last - 1 ? 1 : 2;
  const int dy = y == 0 || y == last ? 0 : y == 1 || y == last - 1 ? 1 : 2;
  return dx + dy <= 1;
}

// Bevel shared by the markers: lit rim at the top and left, shadowed rim at the bottom
// and right, as if each tile were a small raised slab.
Rgb bevelled(Rgb c, int x, int y) {
  if (x == 0 || y == 0) return mix(c, hex(0xFFFFFF), 0.45);
  if (x == last || y == last) return scaled(c, 0.55);
  if (x == 1 || y == 1) return mix(c, hex(0xFFFFFF), 0.2);
  if (x == last - 1 || y == last - 1) return scaled(c, 0.78);
  return c;
}

Rgb stone(int x, int y) {
  const double grain = fractal_noise(x / 4.0, y / 4.0, 3, 31) * 0.7 +
                       lattice_hash(x, y, 32) * 0.3;
  Rgb c = mix(hex(0x5E6066), hex(0xB8B8B4), grain);
  // Two hairline cracks, one pixel per column so they read as unbroken lines, each with
  // a lit lip below it.
  const int main_crack = static_cast<int>(std::lround(4 + x * 0.55 + std::sin(x * 0.9) * 1.2));
  const int short_crack = static_cast<int>(std::lround(15 - (x - 9) * 0.6));
  if (x > 2 && x < 15 && y == main_crack) c = hex(0x44454B);
  if (x > 2 && x < 15 && y == main_crack + 1) c = mix(c, hex(0xD8D8D4), 0.4);
  if (x > 9 && x < 16 && y == short_crack) c = hex(0x4C4D53);
  return bevelled(c, x, y);
}

Rgb chequer(int x, int y) {
  const bool pink = ((x / 4) + (y / 4)) % 2 == 0;
  return bevelled(pink ? hex(0xF0789E) : hex(0xFBEDF2), x, y);
}

Rgb gold(int x, int y) {
  const double t = y / 19.0;
  Rgb c = t < 0.5 ? mix(hex(0xFFF070), hex(0xF6C400), t * 2)
                  : mix(hex(0xF6C400), hex(0xC88A00), (t - 0.5) * 2);
  // Gloss: a soft oval highlight in the upper left.
  const double gx = (x - 6.5) / 5.0;
  const double gy = (y - 5.5) / 3.0;
  const double gloss = 1 - (gx * gx + gy * gy);
  if (gloss > 0) c = mix(c, hex(0xFFFCE0), std::min(0.85, gloss * 1.2));
  return bevelled(c, x, y);
}

// Pixels of the white double arrow, drawn left to right: tip column, head columns, shaft.
bool on_double_arrow(int along, int across) {
  const int head_half[] = {1, 2, 3, 4};  // half-height of each head column from the tip
  for (int i = 0; i < 4; ++i) {
    if (along == 3 + i || along == 16 - i)
      return across >= 10 - head_half[i] && across <= 9 + head_half[i];
  }
  return along > 6 && along < 13 && (across == 9 || across == 10);
}

Rgb dark_red(int x, int y, bool sideways) {
  Rgb c = mix(hex(0xA8161C), hex(0x640408), y / 19.0);
  const int along = sideways ? x : y;
  const int across = sideways ? y : x;
  if (on_double_arrow(along, across)) return hex(0xF6F4F2);
  // A dark rim around the arrow sharpens it on the small tile.
  for (int d = -1; d <= 1; d += 2)
    if (on_double_arrow(along + d, across) || on_double_arrow(along, across + d))
      c = scaled(c, 0.7);
  return bevelled(c, x, y);
}

Rgb preview(int x, int y) {
  const double t = (x + y) / 38.0;
  Rgb c = mix(hex(0xFFE4EE), hex(0xE89AB4), t);
  const double gx = (x - 5.0) / 4.5;
  const double gy = (y - 5.0) / 3.5;
  const double gloss = 1 - (gx * gx + gy * gy);
  if (gloss > 0) c = mix(c, hex(0xFFF5F9), std::min(0.8, gloss));
  return bevelled(c, x, y);
}

}  // namespace

Canvas draw_marker_tile(MarkerTile marker) {
  Canvas tile(tile_size, tile_size);
  for (int y = 0; y < tile_size; ++y)
    for (int x = 0; x < tile_size; ++x) {
      if (in_cut_corner(x, y)) {
        tile.set_pixel(x, y, pure_white);
        continue;
      }
      Rgb c{};
      switch (marker) {
        case MarkerTile::stone: c = stone(x, y); break;
        case MarkerTile::chequer: c = chequer(x, y); break;
        case MarkerTile::gold: c = gold(x, y); break;
        case MarkerTile::sideways: c = dark_red(x, y, true); break;
        case MarkerTile::upright: c = dark_red(x, y, false); break;
        case MarkerTile::preview: c = preview(x, y); break;
      }
      std::uint32_t p = pack(c);
      // The marker covers its square: no pixel of it may turn see-through.
      if (p == pure_white) p = 0xF8F8F8;
      tile.set_pixel(x, y, p);
    }
  return tile;
}

}  // namespace frost::pictures
