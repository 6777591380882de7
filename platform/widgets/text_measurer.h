// text_measurer.h: the size of a line of text in a font, from whoever draws the text.
#pragma once

#include <string>

#include "platform/widgets/font.h"
#include "platform/widgets/geometry.h"

namespace frost {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TPoint text_size(const TFont& font, const std::string& text) = 0;
};

// Without a display: a fixed width per character, so layout stays deterministic in tests.
class ApproximateTextMeasurer final : public TextMeasurer {
 public:
  TPoint text_size(const TFont& font, const std::string& text) override;
};

}  // namespace frost
