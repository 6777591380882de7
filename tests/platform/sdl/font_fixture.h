// font_fixture.h: one font library for a whole test suite (opening the stand-in faces is the
// slow part), and fonts by name, height and style.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/widgets/font.h"
#include "platform/sdl/font_library.h"

namespace frost::testing {

class FontFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = new FontLibrary(); }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  static FontLibrary& fonts() { return *fonts_; }

  static TFont font(const std::string& name, int height, std::uint8_t style = 0) {
    TFont f;
    f.Name = name;
    f.Height = height;
    f.Style = style;
    return f;
  }

 private:
  static inline FontLibrary* fonts_ = nullptr;
};

}  // namespace frost::testing
