// picture_format_test.cpp: every stored picture is a plain 24-bit BMP of its control's size.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/stored_pictures.h"
#include "decoded_picture.h"

namespace frost::testing {
namespace {

// Holds the stored pictures to one table of names and sizes. The table drives a check of the set
// of names, a check of each file's headers and length, and a search for duplicates. Headers are
// read from the raw bytes and the size is then confirmed by decoding through SDL, so the two
// readings must agree. The icon is not in the table: the tests that need it add it themselves.
struct ExpectedSize {
  std::string owner;
  int width;
  int height;
};

std::vector<ExpectedSize> expected_pictures() {
  std::vector<ExpectedSize> sizes = {
      {"Imageback", 1280, 768},    {"Img0", 1280, 768},          {"imggameback", 440, 560},
      {"Imagescore", 300, 600},    {"imgcloudbonus", 300, 217},  {"Imagehighscore", 440, 560},
      {"ImgS", 20, 20},            {"ImgC", 20, 20},             {"ImgB", 20, 20},
      {"Imgsmallblock", 20, 20},   {"IMGHV", 20, 20},            {"IMGUN", 20, 20},
  };
  // Adds b0 to b11, twelve tiles, to the twelve pictures listed above. The duplicate search relies
  // on the total of 24.
  for (int i = 0; i <= 11; ++i) sizes.push_back({"b" + std::to_string(i), 20, 20});
  return sizes;
}

TEST(PictureFormat, StoredSetHoldsExactlyTheOwnersAndTheIcon) {
  std::set<std::string> expected;
  for (const ExpectedSize& picture : expected_pictures()) expected.insert(picture.owner);
  expected.insert("Icon");
  std::set<std::string> stored;
  for (const EmbeddedFile& file : stored_pictures()) {
    // A set drops repeated names silently, so the result of insert is the only sign that a name is
    // stored twice.
    EXPECT_TRUE(stored.insert(std::string(file.name)).second) << "stored twice: " << file.name;
  }
  // Comparing whole sets catches a missing picture as well as one too many.
  EXPECT_EQ(stored, expected);
}

TEST(PictureFormat, EveryPictureIsUncompressed24BitWithoutPaletteAtItsControlSize) {
  std::vector<ExpectedSize> all = expected_pictures();
  all.push_back({"Icon", 32, 32});
  for (const ExpectedSize& expected : all) {
    SCOPED_TRACE(expected.owner);
    const auto bytes = stored_picture_bytes(expected.owner);
    const BmpHeader header = read_bmp_header(bytes);
    EXPECT_TRUE(header.magic_ok);
    // The size the header claims must match the embedded length, which exposes cut-off or padded
    // data.
    EXPECT_EQ(header.file_size, bytes.size());
    EXPECT_EQ(header.info_size, 40u) << "expected a BITMAPINFOHEADER";
    EXPECT_EQ(header.pixel_offset, 54u) << "pixels must follow the headers: no palette";
    EXPECT_EQ(header.bits_per_pixel, 24);
    EXPECT_EQ(header.compression, 0u) << "expected BI_RGB";
    EXPECT_EQ(header.colours_used, 0u);
    EXPECT_EQ(header.width, expected.width);
    EXPECT_EQ(header.height, expected.height) << "rows must be stored bottom-up";
    // BMP rows are padded to a multiple of four bytes. A 20-pixel row needs 60 bytes, and (60 + 3)
    // / 4 * 4 leaves it at 60, so a tile takes 54 + 60 * 20 = 1254 bytes.
    const std::size_t row_bytes = (static_cast<std::size_t>(expected.width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), 54 + row_bytes * static_cast<std::size_t>(expected.height));

    const DecodedPicture decoded = stored_picture(expected.owner);
    EXPECT_EQ(decoded.width, expected.width);
    EXPECT_EQ(decoded.height, expected.height);
  }
}

TEST(PictureFormat, NoTwoOfTheTwentyFourPicturesAreAlike) {
  const std::vector<ExpectedSize> all = expected_pictures();
  ASSERT_EQ(all.size(), 24u);
  std::vector<DecodedPicture> decoded;
  for (const ExpectedSize& picture : all) decoded.push_back(stored_picture(picture.owner));
  // Starting j after i visits each of the 276 pairs once and never compares a picture with itself.
  // Equality covers width and height too, so only pictures of the same size can be alike.
  for (std::size_t i = 0; i < decoded.size(); ++i)
    for (std::size_t j = i + 1; j < decoded.size(); ++j)
      EXPECT_FALSE(decoded[i] == decoded[j]) << all[i].owner << " and " << all[j].owner;
}

TEST(PictureFormat, IconIsFourBlocksOnBlackInSixteenColoursAtMost) {
  const DecodedPicture icon = stored_picture("Icon");
  ASSERT_EQ(icon.width, 32);
  // The set keeps one entry per distinct colour, so its size is the number of colours used.
  std::set<std::uint32_t> colours(icon.pixels.begin(), icon.pixels.end());
  EXPECT_LE(colours.size(), 16u);
  for (int corner_x : {0, 31})
    for (int corner_y : {0, 31}) EXPECT_EQ(icon.at(corner_x, corner_y), black);
  // The gap between the blocks is black, both across and down.
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(icon.at(16, i), black) << "column 16, row " << i;
    EXPECT_EQ(icon.at(i, 16), black) << "row 16, column " << i;
  }
  // The top-right block is the bright one and carries the white arrow.
  const MeanColour top_right = mean_colour(icon, 17, 1, 31, 15);
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{1, 17}, std::pair{17, 17}}) {
    // Each block is sampled as a 14 by 14 square, pixels 1 to 14 or 17 to 30, which leaves out the
    // outer edge and the black gap.
    const MeanColour dark = mean_colour(icon, x, y, x + 14, y + 14);
    EXPECT_GT(dark.red, 60.0) << "block at " << x << ", " << y << " should be dark red";
    EXPECT_LT(dark.green, 40.0);
    // The bright block is judged against each dark one in turn, so it must beat the reddest of
    // them by more than 60.
    EXPECT_GT(top_right.red, dark.red + 60);
  }
  int white_in_top_right = 0;
  for (int y = 1; y < 15; ++y)
    for (int x = 17; x < 31; ++x) white_in_top_right += icon.at(x, y) == white;
  EXPECT_GE(white_in_top_right, 16) << "the double arrow is missing";
}

}  // namespace
}  // namespace frost::testing
