// font.h: a control's font as the window definition gives it (name, height, colour, style).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/widgets/color.h"

namespace frost {

enum FontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
enum class TFontCharset : std::uint8_t { DEFAULT_CHARSET, ANSI_CHARSET };

struct TFont {
  std::string Name = "MS Sans Serif";
  // Negative: character height in pixels without internal leading.
  int Height = -11;
  TColor Color = clWindowText;
  std::uint8_t Style = 0;
  TFontCharset Charset = TFontCharset::DEFAULT_CHARSET;

  // Point size at 96 dots per inch, as the platform reports it.
  int Size() const { return static_cast<int>(std::lround(std::abs(Height) * 72.0 / 96.0)); }
  void SetSize(int points) { Height = -static_cast<int>(std::lround(points * 96.0 / 72.0)); }
  bool Bold() const { return Style & fsBold; }
  bool Italic() const { return Style & fsItalic; }

  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace frost
