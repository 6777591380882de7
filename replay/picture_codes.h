// picture_codes.h: which of the window's reference pictures an image shows, as one letter.
#pragma once

#include <utility>
#include <vector>

#include "platform/widgets/bitmap.h"

namespace frost {

class GameWindow;

// Pictures are copied, never shared, so a copy is told by its pixels.
class PictureCodes {
 public:
  // Takes the reference pictures as the window holds them now.
  explicit PictureCodes(const GameWindow& form);

  // '0'..'9' for b0..b9, 'a' b10, 'b' b11, 'S' 'C' 'B' 'H' 'U' for ImgS ImgC ImgB IMGHV IMGUN,
  // 's' Imgsmallblock; '?' for any other picture and for none at all.
  char code(const TBitmap& picture) const;

 private:
  std::vector<std::pair<const TBitmap*, char>> references_;
};

}  // namespace frost
