// picture_codes.cpp: telling picture copies apart by their pixels.
#include "replay/picture_codes.h"

#include "game/game_window.h"

namespace frost {

// Keeps pointers to the form's own bitmaps and compares pixels at each lookup, so the form must
// outlive this object and its pictures must stay in place.
PictureCodes::PictureCodes(const GameWindow& form) {
  static constexpr char kPieceCodes[] = "0123456789ab";
  for (int n = 0; n <= 11; ++n) references_.emplace_back(&form.b[n]->Picture(), kPieceCodes[n]);
  references_.emplace_back(&form.ImgS->Picture(), 'S');
  references_.emplace_back(&form.ImgC->Picture(), 'C');
  references_.emplace_back(&form.ImgB->Picture(), 'B');
  references_.emplace_back(&form.IMGHV->Picture(), 'H');
  references_.emplace_back(&form.IMGUN->Picture(), 'U');
  references_.emplace_back(&form.Imgsmallblock->Picture(), 's');
}

char PictureCodes::code(const TBitmap& picture) const {
  if (picture.Empty()) return '?';
  // The first match wins: where two references have equal pixels, the one added earlier gives the
  // letter.
  for (const auto& [reference, letter] : references_)
    if (*reference == picture) return letter;
  return '?';
}

}  // namespace frost
