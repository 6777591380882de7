// tiles.h: the 20 x 20 tiles: piece pictures b0 ... b11 and the marker and preview tiles.
#pragma once

#include "canvas.h"

namespace frost::pictures {

inline constexpr int tile_size = 20;

// b0 (the bonus snowball, frameless) and b1 ... b11 (motifs inside a red frame).
inline constexpr int piece_tile_count = 12;
Canvas draw_piece_tile(int number);

enum class MarkerTile {
  stone,      // ImgS
  chequer,    // ImgC
  gold,       // ImgB
  sideways,   // IMGHV
  upright,    // IMGUN
  preview,    // Imgsmallblock
};
Canvas draw_marker_tile(MarkerTile marker);

// Copies `tile` onto `target` at (x, y) the way the game shows a tile: its pure-white
// pixels stay see-through.
void paint_keyed(Canvas& target, const Canvas& tile, int x, int y);

}  // namespace frost::pictures
