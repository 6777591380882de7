// large_display_test.cpp: on a display twice the design size the window is drawn at a
// whole-number scale and laid out for the display divided by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/display_scale.h"
#include "tests/support/game_harness.h"

namespace frost::testing {
namespace {

// The smaller of the two whole quotients against the 1280 x 768 design decides, and never goes
// below 1. 2560 x 1536 is exactly twice the design, so one pixel less either way stays at 1. 3840
// x 2160 fits three times across but not down (2160 / 768 is 2.8), so it gets 2; 2304 = 3 * 768
// earns the 3.
TEST(DisplayScale, OnlyDisplaysTwiceTheDesignSizeBothWaysAreScaled) {
  struct Case {
    int width, height, scale;
  };
  const Case cases[] = {
      {1024, 768, 1},  {1280, 1024, 1}, {1920, 1080, 1}, {2559, 1536, 1}, {2560, 1535, 1},
      {2560, 1536, 2}, {2560, 1600, 2}, {3840, 2160, 2}, {3840, 2304, 3}, {5120, 2880, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(display_scale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

TEST(DisplayScale, MouseCoordinatesMapBackToTheFormsPixels) {
  EXPECT_EQ(window_to_form({0, 0}, 2), (TPoint{0, 0}));
  // Whole-number division drops the remainder: 1001 / 2 = 500 and 2159 / 2 = 1079, so window
  // columns 1000 and 1001 both land on form column 500.
  EXPECT_EQ(window_to_form({1001, 2159}, 2), (TPoint{500, 1079})) << "both window pixels of a form pixel";
  EXPECT_EQ(window_to_form({1001, 2159}, 1), (TPoint{1001, 2159}));
  const TRect r = form_to_window({10, 20, 30, 40}, 3);
  EXPECT_EQ(std::vector<int>({r.left, r.top, r.width, r.height}), std::vector<int>({30, 60, 90, 120}));
}

// Names and positions as text, so that one comparison covers six controls and a mismatch prints
// which control moved and where.
std::vector<std::string> Placements(TMainForm& form) {
  std::vector<std::string> placed;
  for (const TControl* c : std::vector<const TControl*>{form.PanelIntro, form.Imageback, form.PanelSpel,
                                                         form.HighPanel, form.PanelFakta, form.Labelpause})
    placed.push_back(c->Name() + " " + std::to_string(c->Left()) + "," + std::to_string(c->Top()));
  return placed;
}

TEST(LargeDisplay, A4kDisplayIsScaledTwiceAndLaidOutAsFullHd) {
  GameHarness large(3840, 2160);
  large.start();
  GameHarness full_hd(1920, 1080);
  full_hd.start();

  EXPECT_EQ(large.host.scale(), 2);
  EXPECT_EQ(full_hd.host.scale(), 1);
  EXPECT_EQ(large->Width(), 1920);
  EXPECT_EQ(large->Height(), 1080);
  EXPECT_EQ(Placements(*large), Placements(*full_hd));
  EXPECT_EQ(large->PanelSpel->Left(), 1920 / 2 - 440 / 2) << "centred in the halved display";
}

TEST(LargeDisplay, PresentingStaysWithTheChangedAreasScaled) {
  GameHarness large(3840, 2160);
  large.start();
  // This first present uses up the drawing left over from start(); without it the difference taken
  // below would count the whole window and not just the label.
  large.app.host().present(*large);
  const std::int64_t before = large.host.presented_pixels();
  large->Labelpause->Show();  // one small change
  const TRect changed = large->Labelpause->ScreenRect();
  large.app.host().present(*large);
  // ScreenRect is in form pixels while the host counts window pixels: at scale 2 a form pixel
  // fills 2 x 2 of them, hence the 4. The width is widened first so that the product is computed
  // in 64 bits.
  EXPECT_EQ(large.host.presented_pixels() - before, std::int64_t{changed.width} * changed.height * 4);
}

}  // namespace
}  // namespace frost::testing
