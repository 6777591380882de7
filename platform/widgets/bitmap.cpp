// bitmap.cpp: pixel access of a 24-bit picture.
#include "platform/widgets/bitmap.h"

#include <stdexcept>

namespace frost {

TBitmap::TBitmap(int width, int height, TColor fill) : width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  rgb_.resize(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < rgb_.size(); i += 3) {
    rgb_[i] = red_of(fill);
    rgb_[i + 1] = green_of(fill);
    rgb_[i + 2] = blue_of(fill);
  }
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside bitmap");
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  return rgb(rgb_[i], rgb_[i + 1], rgb_[i + 2]);
}

void TBitmap::SetPixel(int x, int y, TColor c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside bitmap");
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  rgb_[i] = red_of(c);
  rgb_[i + 1] = green_of(c);
  rgb_[i + 2] = blue_of(c);
}

}  // namespace frost
