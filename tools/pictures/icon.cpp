// icon.cpp: the 2 x 2 block icon, placed pixel by pixel.
#include "icon.h"

namespace frost::pictures {
namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t maroon = 0x800000;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t white = 0xFFFFFF;

constexpr int block_size = 14;
constexpr int block_origins[] = {1, 17};  // a two-pixel black gap between the blocks

// One block: 'r' the lit rim, 'f' the face; corners cut off by three pixels each.
constexpr const char* block_rows[block_size] = {
    "..rrrrrrrrrr..",
    ".rrffffffffff.",
    "rrffffffffffff",
    "rfffffffffffff",
    "rfffffffffffff",
    "rfffffffffffff",
    "rfffffffffffff",
    "rfffffffffffff",
    "rfffffffffffff",
    "rfffffffffffff",
    "rfffffffffffff",
    "rfffffffffffff",
    ".ffffffffffff.",
    "..ffffffffff..",
};

// The left-right double arrow on the bright block, rows 3 to 9.
constexpr int arrow_top = 3;
constexpr const char* arrow_rows[] = {
    "....#....#....",
    "...##....##...",
    "..##########..",
    ".############.",
    "..##########..",
    "...##....##...",
    "....#....#....",
};

void block(Canvas& icon, int left, int top, std::uint32_t face, std::uint32_t rim) {
  for (int y = 0; y < block_size; ++y)
    for (int x = 0; x < block_size; ++x) {
      const char cell = block_rows[y][x];
      if (cell != '.') icon.set_pixel(left + x, top + y, cell == 'r' ? rim : face);
    }
}

}  // namespace

Canvas draw_icon() {
  Canvas icon(icon_size, icon_size, unpack(black));
  for (int top : block_origins)
    for (int left : block_origins) {
      const bool bright = top == block_origins[0] && left == block_origins[1];
      // The bright block has no lighter red for a rim; it stays flat.
      block(icon, left, top, bright ? red : maroon, red);
    }
  const int arrow_left = block_origins[1];
  for (int row = 0; row < 7; ++row)
    for (int x = 0; x < block_size; ++x)
      if (arrow_rows[row][x] == '#')
        icon.set_pixel(arrow_left + x, block_origins[0] + arrow_top + row, white);
  return icon;
}

}  // namespace frost::pictures
