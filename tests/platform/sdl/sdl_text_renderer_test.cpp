// sdl_text_renderer_test.cpp: the renders kept for repaints stay within their byte limit,
// however many different captions a long session shows, and the ones in use stay kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/sdl/font_library.h"
#include "tests/platform/sdl/font_fixture.h"
#include "platform/sdl/text_renderer.h"

namespace frost {
namespace {

class SdlTextRenderer : public testing::FontFixture {};

std::size_t pixel_bytes(const SDL_Surface& surface) {
  return static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
}

// A long session's captions: the score rising through every value, the points pop-up, the
// ranks cycling through their highlight colours.
TEST_F(SdlTextRenderer, ALongSessionsCaptionsStayWithinTheByteLimit) {
  struct Case {
    const char* what;
    TFont font;
    TColor colors[3];
    int step;
  };
  const Case cases[] = {
      {"score", font("Comic Sans MS", -32, fsBold | fsItalic), {clRed, clRed, clRed}, 4},
      {"points pop-up", font("Comic Sans MS", -32, fsBold | fsItalic), {clRed, clWhite, clYellow}, 50},
      {"ranks", font("Courier", -16), {clWhite, clRed, 0x00FFFF}, 1},
  };
  for (const std::size_t limit : {std::size_t{64 * 1024}, TextRenderer::kDefaultBytesKept}) {
    for (const Case& c : cases) {
      TextRenderer renderer(fonts(), limit);
      std::size_t smallest = SIZE_MAX;
      for (int i = 0; i < 6000; ++i) {
        const std::string text = std::to_string(i * c.step) + (c.step == 1 ? " L  " + std::to_string(i) + " P" : "");
        SDL_Surface* drawn = renderer.render(c.font, c.colors[i % 3], text);
        ASSERT_NE(drawn, nullptr) << c.what << " \"" << text << '"';
        smallest = std::min(smallest, pixel_bytes(*drawn));
        ASSERT_LE(renderer.bytes_kept(), limit) << c.what << " after " << i + 1 << " captions";
      }
      // The limit counts the pixels: however the bookkeeping is reckoned, the kept renders'
      // pixels alone fit in it.
      EXPECT_LE(renderer.renders_kept() * smallest, limit) << c.what;
      EXPECT_GT(renderer.renders_kept(), 1u) << c.what << ": the limit keeps more than the last render";
    }
  }
}

TEST_F(SdlTextRenderer, CaptionsDrawnOnEveryRepaintOutliveAStreamOfNewOnes) {
  TextRenderer renderer(fonts(), 32 * 1024);
  const TFont label = font("MS Sans Serif", -16, fsBold);
  SDL_Surface* const level = renderer.render(label, clWhite, "Level");
  SDL_Surface* const pause = renderer.render(label, clWhite, "Pause (P)");
  for (int score = 0; score < 3000; ++score) {
    renderer.render(font("Comic Sans MS", -32, fsBold), clBlack, std::to_string(score));
    // What a repaint of the information panel draws each time, besides the new score.
    ASSERT_EQ(renderer.render(label, clWhite, "Level"), level) << "re-rendered after score " << score;
    ASSERT_EQ(renderer.render(label, clWhite, "Pause (P)"), pause) << "re-rendered after score " << score;
  }
  EXPECT_EQ(level->w, renderer.render(label, clWhite, "Level")->w);
}

TEST_F(SdlTextRenderer, ARenderLargerThanTheWholeLimitIsKeptUntilTheNextOne) {
  constexpr std::size_t kLimit = 4096;
  TextRenderer renderer(fonts(), kLimit);
  const TFont big = font("Comic Sans MS", -48, fsBold);
  const std::string banner = "Frostvale: a falling-block game with a winter-holiday look";
  SDL_Surface* drawn = renderer.render(big, clRed, banner);
  ASSERT_NE(drawn, nullptr);
  EXPECT_GT(pixel_bytes(*drawn), kLimit);
  EXPECT_EQ(renderer.renders_kept(), 1u);
  // Still there for the caller to draw.
  EXPECT_GT(drawn->w, 500);

  ASSERT_NE(renderer.render(font("Courier", -11), clBlack, "1"), nullptr);
  EXPECT_EQ(renderer.renders_kept(), 1u) << "the oversized render was kept past the next one";
  EXPECT_LE(renderer.bytes_kept(), kLimit);
  EXPECT_NE(renderer.render(big, clRed, banner), nullptr) << "an oversized render comes back when asked again";
}

}  // namespace
}  // namespace frost
