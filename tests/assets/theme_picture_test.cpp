// theme_picture_test.cpp: the six theme pictures in the data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoded_picture.h"

namespace frost::testing {
namespace {

// Loads the six theme pictures from the data folder, checks their headers, and requires them to
// differ from the intro picture and from one another. The order of names matters only for
// messages: each pass appends one picture, so both lists share an index.
const char* const theme_files[] = {"Intro2.bmp", "Intro5.bmp", "Intro6.bmp",
                                   "Intro7.bmp", "Intro8.bmp", "Intro9.bmp"};

TEST(PictureThemes, SixThemePicturesAreDistinct24BitFullPanelBitmaps) {
  const DecodedPicture intro = stored_picture("Img0");
  std::vector<DecodedPicture> themes;
  for (const char* name : theme_files) {
    SCOPED_TRACE(name);
    const std::vector<unsigned char> bytes = read_file(std::string(FROST_DAT_DIR) + "/" + name);
    ASSERT_FALSE(bytes.empty()) << "missing theme picture";
    const BmpHeader header = read_bmp_header(bytes);
    EXPECT_TRUE(header.magic_ok);
    EXPECT_EQ(header.bits_per_pixel, 24);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.width, 1280);
    EXPECT_EQ(header.height, 768);
    themes.push_back(decode_bmp(bytes));
    // An undecodable picture is empty and would pass as different from the intro, so it has to end
    // the test here.
    ASSERT_EQ(themes.back().width, 1280);
    EXPECT_FALSE(themes.back() == intro) << "a theme must differ from the intro picture";
  }
  // Compares each of the fifteen pairs once.
  for (std::size_t i = 0; i < themes.size(); ++i)
    for (std::size_t j = i + 1; j < themes.size(); ++j)
      EXPECT_FALSE(themes[i] == themes[j]) << theme_files[i] << " and " << theme_files[j];
}

}  // namespace
}  // namespace frost::testing
