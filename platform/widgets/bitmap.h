// bitmap.h: a 24-bit picture held by value; assigning one copies its pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/widgets/color.h"

namespace frost {

class TBitmap;

// The pixels of a picture that arrive after the picture itself: a page fetches its pictures
// while it runs. The first call waits for them; every call gives the same picture.
class LatePixels {
 public:
  virtual ~LatePixels() = default;
  virtual const TBitmap& arrived() const = 0;
};

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height, TColor fill = clWhite);
  // A picture of a known size whose pixels come from `later` at the first look at them. A
  // copy made before then is still a copy: it takes its own pixels from the same arrival.
  static TBitmap Later(int width, int height, std::shared_ptr<const LatePixels> later);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);
  // The colour that a transparent image leaves out.
  TColor BottomLeft() const { return Empty() ? clWhite : Pixel(0, height_ - 1); }

  // Rows top to bottom, 3 bytes per pixel in R, G, B order, no padding.
  const std::vector<std::uint8_t>& Rgb() const {
    settle();
    return rgb_;
  }
  std::vector<std::uint8_t>& Rgb() {
    settle();
    return rgb_;
  }

  friend bool operator==(const TBitmap& a, const TBitmap& b) {
    a.settle();
    b.settle();
    return a.width_ == b.width_ && a.height_ == b.height_ && a.rgb_ == b.rgb_;
  }

 private:
  void settle() const {
    if (later_) take_arrival();
  }
  void take_arrival() const;

  int width_ = 0;
  int height_ = 0;
  // Filled from later_ at the first look, which then lets it go.
  mutable std::vector<std::uint8_t> rgb_;
  mutable std::shared_ptr<const LatePixels> later_;
};

}  // namespace frost
