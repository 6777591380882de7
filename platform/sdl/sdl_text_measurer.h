// sdl_text_measurer.h: text sizes as SDL_ttf will draw them, for label and box layout.
#pragma once

#include "platform/sdl/font_library.h"
#include "platform/widgets/text_measurer.h"

namespace frost {

class SdlTextMeasurer final : public TextMeasurer {
 public:
  explicit SdlTextMeasurer(FontLibrary& fonts) : fonts_(fonts) {}
  TPoint text_size(const TFont& font, const std::string& text) override {
    return fonts_.text_size(font, text);
  }

 private:
  FontLibrary& fonts_;
};

}  // namespace frost
