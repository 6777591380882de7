// bitmap.h: a 24-bit picture held by value; assigning one copies its pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/widgets/color.h"

namespace frost {

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height, TColor fill = clWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);
  // The colour that a transparent image leaves out.
  TColor BottomLeft() const { return Empty() ? clWhite : Pixel(0, height_ - 1); }

  // Rows top to bottom, 3 bytes per pixel in R, G, B order, no padding.
  const std::vector<std::uint8_t>& Rgb() const { return rgb_; }
  std::vector<std::uint8_t>& Rgb() { return rgb_; }

  friend bool operator==(const TBitmap&, const TBitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgb_;
};

}  // namespace frost
