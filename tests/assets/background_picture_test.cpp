// background_picture_test.cpp: mood colours, the intro picture, bands, bars and the black field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "decoded_picture.h"

namespace frost::testing {
namespace {

// Decodes the large stored pictures and holds their pixels to measured limits: mean colours,
// counts of changed or black pixels, and brightness steps between neighbouring areas. Each test
// fetches its own picture through stored_picture, so the tests share no state and may run in any
// order. Areas are half-open: x1 and y1 are the first column and row left out. Coordinates count
// from the top-left pixel.
double luminance(const MeanColour& c) { return 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue; }

TEST(PictureBackgrounds, AverageColoursMatchTheirMoods) {
  struct Case {
    const char* owner;
    std::uint32_t average;
  };
  const Case cases[] = {
      {"Imageback", 0xDEA074},
      {"imggameback", 0xFBE9D4},
      {"Imagescore", 0xDBAC80},
      {"imgcloudbonus", 0xF07663},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    // The mean covers the whole picture. A picture that cannot be decoded gives 0 for each
    // channel, so the checks below fail instead of dividing by zero.
    const MeanColour mean = mean_colour(stored_picture(c.owner));
    // The expected colour is unpacked byte by byte: 0xDEA074 is red 222, green 160, blue 116, so a
    // red mean from 214 to 230 passes.
    EXPECT_NEAR(mean.red, (c.average >> 16) & 0xFF, 8.0);
    EXPECT_NEAR(mean.green, (c.average >> 8) & 0xFF, 8.0);
    EXPECT_NEAR(mean.blue, c.average & 0xFF, 8.0);
  }
}

TEST(PictureBackgrounds, IntroPictureIsTheWindowSceneWithItsOwnLettering) {
  const DecodedPicture scene = stored_picture("Imageback");
  const DecodedPicture intro = stored_picture("Img0");
  // The loop below reads both vectors with one index, so unequal lengths must end the test here.
  ASSERT_EQ(scene.pixels.size(), intro.pixels.size());
  std::size_t same = 0;
  // Each equal pair adds 1, because the comparison converts from bool.
  for (std::size_t i = 0; i < scene.pixels.size(); ++i) same += scene.pixels[i] == intro.pixels[i];
  const double share = static_cast<double>(same) / static_cast<double>(scene.pixels.size());
  // At 1280 by 768 there are 983040 pixels, so the two limits allow roughly 29500 to 196600
  // changed pixels.
  EXPECT_GE(share, 0.8) << "Img0 must keep four fifths of the window background";
  EXPECT_LE(share, 0.97) << "Img0 should carry its legend and title line over the scene";

  // The legend fills the upper-left half; the lower right (the gift) is untouched.
  auto changed = [&](int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += scene.at(x, y) != intro.at(x, y);
    return count;
  };
  EXPECT_GT(changed(0, 100, 640, 384), 20000) << "no key legend in the upper-left half";
  EXPECT_GT(changed(800, 0, 1280, 150), 10000) << "no lettering at the top right";
  // No tolerance here: one changed pixel in this 380 by 320 area fails the test.
  EXPECT_EQ(changed(900, 420, 1280, 740), 0) << "the gift at the lower right should stay as it is";
}

TEST(PictureBackgrounds, PlayfieldShadesEachOfItsTwentyEightRowBandsDownwards) {
  const DecodedPicture field = stored_picture("imggameback");
  // The height ties the loop to the picture: 28 bands of 20 rows are 560 rows. at() does not check
  // its range, so a shorter picture must not get further.
  ASSERT_EQ(field.height, 560);
  // The left two thirds: the faded ornament lies in the lower-right third.
  constexpr int x1 = 280;
  for (int band = 0; band < 28; ++band) {
    SCOPED_TRACE("band " + std::to_string(band));
    const int top = band * 20;
    // Each sample is a strip one row high. Band 3 compares row 60 with row 79, and then row 79
    // with row 80, where band 4 begins.
    const double first = luminance(mean_colour(field, 0, top, x1, top + 1));
    const double last = luminance(mean_colour(field, 0, top + 19, x1, top + 20));
    EXPECT_GT(first, last + 3) << "a band should be lighter at its top than at its bottom";
    // The last band has no successor; row 560 would lie past the end of the pixels.
    if (band + 1 < 28) {
      const double next = luminance(mean_colour(field, 0, top + 20, x1, top + 21));
      EXPECT_GT(next, last + 3) << "the next band should start light again";
    }
  }
}

TEST(PictureBackgrounds, ScorePanelKeepsItsBoxAndBarsWhereTheControlsSit) {
  const DecodedPicture panel = stored_picture("Imagescore");
  ASSERT_EQ(panel.width, 300);
  // Orange wood beneath the preview blocks, light speckled beige beneath the score, wood
  // again beneath the level; amber frost just outside each of them.
  const MeanColour box = mean_colour(panel, 24, 47, 276, 214);
  EXPECT_GT(box.red - box.blue, 100.0) << "the next-piece box should be orange wood";
  const MeanColour score = mean_colour(panel, 44, 262, 256, 302);
  EXPECT_GT(score.blue, 150.0) << "the score bar should be light beige";
  // A small gap between red and blue means a pale, nearly neutral colour, while the wood areas
  // above and below must show a wide gap.
  EXPECT_LT(score.red - score.blue, 70.0);
  const MeanColour level = mean_colour(panel, 44, 350, 256, 395);
  EXPECT_GT(level.red - level.blue, 90.0) << "the level bar should be wood";
  EXPECT_GT(luminance(score), luminance(level) + 40);
  // Each area starts where the controls expect it: its rim is darker than the ground
  // one pixel outside it.
  struct Edge {
    const char* what;
    int inside_x, inside_y, outside_x, outside_y;
  };
  // Each entry pairs a point on the rim with one two or three pixels further out, across the edge
  // it names.
  const Edge edges[] = {
      {"box left", 20, 130, 18, 130},   {"box top", 150, 43, 150, 41},
      {"box bottom", 150, 217, 150, 219}, {"score top", 150, 258, 150, 256},
      {"score bottom", 150, 305, 150, 307}, {"level top", 60, 346, 60, 344},
      {"level bottom", 60, 398, 60, 401},
  };
  for (const Edge& edge : edges) {
    // A one by one area makes mean_colour return that single pixel, so an edge shifted by a few
    // pixels can turn the comparison round.
    const double rim = luminance(mean_colour(panel, edge.inside_x, edge.inside_y,
                                             edge.inside_x + 1, edge.inside_y + 1));
    const double ground = luminance(mean_colour(panel, edge.outside_x, edge.outside_y,
                                                edge.outside_x + 1, edge.outside_y + 1));
    EXPECT_LT(rim + 40, ground) << edge.what;
  }
}

TEST(PictureBackgrounds, HighscoreFieldIsPureBlackWhereThePanelsSit) {
  const DecodedPicture panel = stored_picture("Imagehighscore");
  ASSERT_EQ(panel.width, 440);
  int black_pixels = 0;
  // The bounds start inside out, so the first black pixel sets all four. With no black pixel they
  // keep these values and the position checks fail.
  int left = panel.width, right = -1, top = panel.height, bottom = -1;
  for (int y = 0; y < panel.height; ++y)
    for (int x = 0; x < panel.width; ++x)
      if (panel.at(x, y) == black) {
        ++black_pixels;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // Of 246400 pixels, 64064 to 73920 must be black. The nominal bounds below span 292 by 280,
  // which is 81760 pixels or 33 percent, so the black area cannot fill its whole bounding box.
  const double share = static_cast<double>(black_pixels) / (440.0 * 560.0);
  EXPECT_GE(share, 0.26);
  EXPECT_LE(share, 0.30);
  // The bounds take in black pixels from the whole picture, so a single stray one near an edge is
  // enough to fail these checks.
  EXPECT_NEAR(left, 81, 6);
  EXPECT_NEAR(right, 372, 6);
  EXPECT_NEAR(top, 71, 6);
  EXPECT_NEAR(bottom, 350, 6);
  // The rank list, the name label and box and the OK button all sit on black.
  for (int y = 112; y < 337; ++y)
    for (int x = 128; x < 317; ++x)
      ASSERT_EQ(panel.at(x, y), black) << "not black at " << x << ", " << y;
  // A dark-red frame around the cream bands.
  const MeanColour frame = mean_colour(panel, 0, 0, 440, 8);
  EXPECT_GT(frame.red, 90.0);
  EXPECT_LT(frame.green, 60.0);
  const MeanColour cream = mean_colour(panel, 16, 520, 56, 545);
  EXPECT_GT(cream.blue, 170.0);
}

}  // namespace
}  // namespace frost::testing
