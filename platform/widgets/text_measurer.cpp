// text_measurer.cpp: the display-free text size estimate.
#include "platform/widgets/text_measurer.h"

#include <cstdlib>

namespace frost {

TPoint ApproximateTextMeasurer::text_size(const TFont& font, const std::string& text) {
  const int height = std::abs(font.Height);
  int chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;
  return {chars * (height * 6 / 10 + 1), height + height / 4 + 1};
}

}  // namespace frost
