// bitmap.cpp: pixel access of a 24-bit picture.
#include "platform/widgets/bitmap.h"

#include <stdexcept>

namespace frost {

TBitmap::TBitmap(int width, int height, TColor fill) : width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  // The cast comes first so that the whole product is computed in std::size_t, not int. A 2 by 2
  // picture takes 12 bytes.
  rgb_.resize(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < rgb_.size(); i += 3) {
    rgb_[i] = red_of(fill);
    rgb_[i + 1] = green_of(fill);
    rgb_[i + 2] = blue_of(fill);
  }
}

// Only the size is set here, so Width, Height and Empty answer without waiting, while rgb_ stays
// empty until settle() calls take_arrival().
TBitmap TBitmap::Later(int width, int height, std::shared_ptr<const LatePixels> later) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  TBitmap picture;
  picture.width_ = width;
  picture.height_ = height;
  picture.later_ = std::move(later);
  return picture;
}

// Kept waiting on a failure, so that no look ever finds a picture without its pixels.
void TBitmap::take_arrival() const {
  const TBitmap& arrived = later_->arrived();
  if (arrived.Width() != width_ || arrived.Height() != height_)
    throw std::runtime_error("a picture arrived at another size than it was announced with");
  // Copied before later_ is released, since `arrived` refers to a picture that later_ may be the
  // last to keep alive.
  rgb_ = arrived.Rgb();
  later_.reset();
}

TColor TBitmap::Pixel(int x, int y) const {
  settle();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside bitmap");
  // Rows follow each other without padding: at width 10, pixel (3, 2) starts at byte (2 * 10 + 3)
  // * 3 = 69.
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  return rgb(rgb_[i], rgb_[i + 1], rgb_[i + 2]);
}

void TBitmap::SetPixel(int x, int y, TColor c) {
  // Pending pixels must land before the write, or their arrival would replace the whole buffer and
  // lose it.
  settle();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside bitmap");
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  rgb_[i] = red_of(c);
  rgb_[i + 1] = green_of(c);
  rgb_[i + 2] = blue_of(c);
}

}  // namespace frost
