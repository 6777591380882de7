// tile_picture_test.cpp: the tiles' see-through white, the red frames and the cut corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoded_picture.h"

namespace frost::testing {
namespace {

// Checks the 20 by 20 tiles pixel by pixel, where pure white stands for see-through. The tiles
// fall into three groups with different rules: b1 to b11 have a red frame, b0 is a ball without
// one, and the marker tiles fill the square except for cut corners. Small helpers classify a
// coordinate or count white pixels, and each test asserts the width before it reads pixels by
// position. This constant is the highest row and column index.
constexpr int last = 19;

// b0 is left out because it has no frame; tests that need it add it or load it by name.
std::vector<std::string> framed_piece_tiles() {
  std::vector<std::string> names;
  for (int i = 1; i <= 11; ++i) names.push_back("b" + std::to_string(i));
  return names;
}

const std::vector<std::string> marker_tiles = {"ImgS",  "ImgC",  "ImgB",
                                               "IMGHV", "IMGUN", "Imgsmallblock"};

bool on_border(int x, int y) { return x == 0 || y == 0 || x == last || y == last; }
bool is_corner(int x, int y) { return (x == 0 || x == last) && (y == 0 || y == last); }

// A corner pixel and its two neighbours along the edges.
bool in_cut_corner(int x, int y) {
  // Folds the far half onto the near one, so a single rule serves all four corners. Pixel 18, 0
  // becomes 1, 0 with sum 1 and is cut; 18, 1 becomes 1, 1 with sum 2 and is kept.
  const int dx = x < 10 ? x : last - x;
  const int dy = y < 10 ? y : last - y;
  return dx + dy <= 1;
}

int count_white(const DecodedPicture& tile, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += tile.at(x, y) == white;
  return count;
}

TEST(PictureTiles, EveryTileKeysTransparencyOnPureWhiteBottomLeft) {
  std::vector<std::string> all = framed_piece_tiles();
  all.push_back("b0");
  all.insert(all.end(), marker_tiles.begin(), marker_tiles.end());
  for (const std::string& name : all) {
    const DecodedPicture tile = stored_picture(name);
    ASSERT_EQ(tile.width, 20) << name;
    // Row 0 is the top after decoding, so the last row at column 0 is the bottom-left pixel. The
    // match is exact: a near-white such as 0xFEFEFE fails.
    EXPECT_EQ(tile.at(0, last), white) << name << " bottom-left is " << hex_colour(tile.at(0, last));
  }
}

TEST(PictureTiles, PieceTilesHaveAPureRedFrameWithWhiteCornersAroundAMotifOnWhite) {
  for (const std::string& name : framed_piece_tiles()) {
    SCOPED_TRACE(name);
    const DecodedPicture tile = stored_picture(name);
    ASSERT_EQ(tile.width, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        // Leaves the 76 border pixels: four white corners and 72 red ones.
        if (!on_border(x, y)) continue;
        const std::uint32_t expected = is_corner(x, y) ? white : red;
        EXPECT_EQ(tile.at(x, y), expected)
            << "frame pixel " << x << ", " << y << " is " << hex_colour(tile.at(x, y));
      }
    // Inside the frame: a motif, with the white ground showing around it.
    const int inside_white = count_white(tile, 1, 1, last, last);
    EXPECT_GE(inside_white, 40) << "too little white ground for the background to show through";
    // The two limits together allow 40 to 244 white pixels.
    EXPECT_GE(18 * 18 - inside_white, 80) << "the motif is missing or tiny";
  }
}

TEST(PictureTiles, SnowballTileHasNoFrameAndWhiteAllAroundTheBall) {
  const DecodedPicture tile = stored_picture("b0");
  ASSERT_EQ(tile.width, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_NE(tile.at(x, y), red) << "red at " << x << ", " << y;
  // The ground outside the ball is see-through in every corner, not only at the corner pixel.
  for (int x0 : {0, 17})
    for (int y0 : {0, 17}) EXPECT_EQ(count_white(tile, x0, y0, x0 + 3, y0 + 3), 9);
  // The ball itself is grey-white, and no part of it is see-through.
  EXPECT_EQ(count_white(tile, 6, 6, 14, 14), 0);
  // An 8 by 8 square from the middle, well inside the ball, so the white ground cannot brighten
  // the mean.
  const MeanColour ball = mean_colour(tile, 6, 6, 14, 14);
  EXPECT_GT(ball.red, 170.0);
  EXPECT_NEAR(ball.red, ball.blue, 25.0) << "a snowball is grey, not coloured";
}

TEST(PictureTiles, MarkerTilesFillTheSquareButForThreeWhitePixelsAtEachCorner) {
  for (const std::string& name : marker_tiles) {
    SCOPED_TRACE(name);
    const DecodedPicture tile = stored_picture(name);
    ASSERT_EQ(tile.width, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        // Both directions are tested: the 12 cut pixels must be white, and none of the other 388
        // may be, since white there would show as a hole.
        if (in_cut_corner(x, y))
          EXPECT_EQ(tile.at(x, y), white) << "corner pixel " << x << ", " << y;
        else
          EXPECT_NE(tile.at(x, y), white) << "see-through hole at " << x << ", " << y;
      }
  }
}

TEST(PictureTiles, MarkerTilesShowTheirColours) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; one with a
    // capture would not convert.
    bool (*looks_right)(const MeanColour&);
    const char* look;
  };
  const Case cases[] = {
      {"ImgS", [](const MeanColour& c) { return c.red < 200 && c.red - c.blue < 20 && c.blue - c.red < 20; },
       "grey"},
      {"ImgB", [](const MeanColour& c) { return c.red > 200 && c.green > 150 && c.blue < 120; },
       "yellow"},
      {"IMGHV", [](const MeanColour& c) { return c.red > 110 && c.green < 100 && c.blue < 100; },
       "dark red"},
      {"IMGUN", [](const MeanColour& c) { return c.red > 110 && c.green < 100 && c.blue < 100; },
       "dark red"},
      {"ImgC", [](const MeanColour& c) { return c.red > 220 && c.green < 200 && c.blue > c.green; },
       "pink and white"},
      {"Imgsmallblock",
       [](const MeanColour& c) { return c.red > 220 && c.green > 160 && c.blue > c.green; },
       "pale pink"},
  };
  for (const Case& c : cases) {
    // Columns and rows 2 to 17 leave out every cut corner, whose white would otherwise lift the
    // mean.
    const MeanColour mean = mean_colour(stored_picture(c.name), 2, 2, 18, 18);
    EXPECT_TRUE(c.looks_right(mean)) << c.name << " should look " << c.look << ", mean is "
                                     << mean.red << ", " << mean.green << ", " << mean.blue;
  }
}

TEST(PictureTiles, ArrowMarkersPointAlongTheirAxes) {
  // Rows across the middle carry the sideways arrow's shaft, columns the upright one's.
  const DecodedPicture sideways = stored_picture("IMGHV");
  const DecodedPicture upright = stored_picture("IMGUN");
  ASSERT_EQ(sideways.width, 20);
  ASSERT_EQ(upright.width, 20);
  // Green tells the arrow from its ground: the mean checks hold these two tiles to a green below
  // 100, while white or a pale tint is far above 200.
  auto light = [](std::uint32_t p) { return ((p >> 8) & 0xFF) > 200; };
  int shaft_sideways = 0;
  int shaft_upright = 0;
  // Twelve positions, 4 to 15, are tried along each axis, and ten must be light, so the ends of
  // the shaft may fall a little short.
  for (int i = 4; i < 16; ++i) {
    // Rows 9 and 10 are the two middle lines of a 20-pixel tile; a position counts only if both
    // are light.
    shaft_sideways += light(sideways.at(i, 9)) && light(sideways.at(i, 10));
    shaft_upright += light(upright.at(9, i)) && light(upright.at(10, i));
  }
  EXPECT_GE(shaft_sideways, 10);
  EXPECT_GE(shaft_upright, 10);
  // This point lies where the upright arrow's shaft would run, so two tiles with their pictures
  // swapped are caught.
  EXPECT_FALSE(light(sideways.at(9, 4))) << "the sideways arrow must not reach up";
  EXPECT_FALSE(light(upright.at(4, 9))) << "the upright arrow must not reach sideways";
}

}  // namespace
}  // namespace frost::testing
