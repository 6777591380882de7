// sdl_font_test.cpp: the stand-ins for the window's four fonts, their sizes and styles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/sdl/font_library.h"
#include "tests/platform/sdl/font_fixture.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/ttf_functions.h"

namespace frost {
namespace {

class SdlFonts : public testing::FontFixture {};

TEST_F(SdlFonts, EachWindowFontHasAnInstalledStandIn) {
  struct Case {
    std::string name;
    std::vector<std::string> families;  // acceptable stand-ins, best first
  };
  const Case cases[] = {
      {"Comic Sans MS", {"Comic Neue"}},
      {"Courier", {"Nimbus Mono PS"}},
      {"Brush Script", {"Z003"}},
      {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
  };
  for (const Case& c : cases) {
    const FontFace& face = fonts().find(c.name, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(face.file)) << c.name << " -> " << face.file;
    EXPECT_NE(std::find(c.families.begin(), c.families.end(), face.family), c.families.end())
        << c.name << " -> " << face.family << " (" << face.file << ")";
    EXPECT_NE(fonts().open(font(c.name, -16)), nullptr) << c.name;
  }
}

TEST_F(SdlFonts, BoldAndItalicPickTheMatchingFace) {
  const FontFace& plain = fonts().find("MS Sans Serif", 0);
  const FontFace& bold_italic = fonts().find("MS Sans Serif", fsBold | fsItalic);
  EXPECT_FALSE(plain.bold);
  EXPECT_FALSE(plain.italic);
  EXPECT_TRUE(bold_italic.bold) << bold_italic.file;
  EXPECT_TRUE(bold_italic.italic) << bold_italic.file;
  EXPECT_NE(plain.file, bold_italic.file);
  // Bold text is wider than plain text of the same size.
  EXPECT_GT(fonts().text_size(font("MS Sans Serif", -16, fsBold), "Pause (P)").x,
            fonts().text_size(font("MS Sans Serif", -16), "Pause (P)").x);
}

TEST_F(SdlFonts, UnknownNameFallsBackToSomeInstalledFace) {
  const FontFace& face = fonts().find("No Such Typeface 1997", 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(face.file)) << face.file;
  EXPECT_NE(fonts().open(font("No Such Typeface 1997", -13)), nullptr);
}

TEST_F(SdlFonts, NegativeHeightIsThePixelSizeOfTheEm) {
  for (int height : {-13, -16, -32, -48}) {
    TTF_Font* opened = fonts().open(font("Comic Sans MS", height, fsBold | fsItalic));
    const int ascent = ttf().FontAscent(opened);
    // The ascent of a Latin face lies near its em; far off means a wrong size unit.
    EXPECT_GE(ascent, -height * 7 / 10) << height;
    EXPECT_LE(ascent, -height * 13 / 10) << height;
  }
  // Courier's characters advance 0.6 em; hinting rounds each advance to a whole pixel.
  for (int height : {-16, -32}) {
    const TPoint digits = fonts().text_size(font("Courier", height), "0123456789");
    EXPECT_NEAR(digits.x, 10 * 0.6 * -height, 10 * 0.5) << height;
  }
  // A positive height is the whole line, leading included.
  EXPECT_NEAR(ttf().FontHeight(fonts().open(font("Courier", 20))), 20, 1);
}

TEST_F(SdlFonts, MeasurerGivesTheDrawnTextSize) {
  SdlTextMeasurer measurer(fonts());
  const TFont f = font("MS Sans Serif", -16, fsBold);
  const TPoint one = measurer.text_size(f, "ON");
  const TPoint more = measurer.text_size(f, "ON / off");
  EXPECT_GT(one.x, 0);
  EXPECT_GT(more.x, one.x);
  EXPECT_EQ(more.y, one.y);
  const TPoint empty = measurer.text_size(f, "");
  EXPECT_EQ(empty.x, 0);
  EXPECT_EQ(empty.y, one.y) << "an empty caption keeps the line's height";
}

}  // namespace
}  // namespace frost
