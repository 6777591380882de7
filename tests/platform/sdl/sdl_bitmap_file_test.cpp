// sdl_bitmap_file_test.cpp: BMP files written and read back, and the errors of broken ones.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sdl/bitmap_file.h"

namespace frost {
namespace {

// Writes small pictures to the temporary folder and reads them back both ways, by path with
// load_bitmap_file and from memory with decode_bitmap. Both have to give the original pixels, and
// missing, foreign or truncated input has to end in a BitmapError. The process id in the file
// names keeps test runs going on at the same time from overwriting each other's files.
std::filesystem::path temp_file(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("frost_sdl_" + std::to_string(::getpid()) + "_" + name);
}

// Binary mode keeps line-end translation from altering the bytes. A file that can't be opened
// gives an empty vector, which the size check in the round trip catches.
std::vector<unsigned char> read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Odd widths make BMP rows carry padding, where row-copy mistakes show.
TBitmap pattern(int width, int height) {
  TBitmap b(width, height);
  // The colour depends on both coordinates: (1, 0) gets rgb(40, 0, 25) and (0, 1) gets rgb(0, 60,
  // 25), so flipped rows or swapped channels show.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, rgb(x * 40, y * 60, (x + y) * 25));
  return b;
}

TEST(SdlBitmapFile, SavedPictureReadsBackPixelForPixelAs24BitFile) {
  // At three bytes a pixel the rows take 9, 15 and 96 bytes, and BMP pads rows to a multiple of
  // four: 12, 16 and 96, the last with no padding.
  for (const auto& [width, height] : {std::pair{3, 2}, std::pair{5, 7}, std::pair{32, 1}}) {
    const TBitmap original = pattern(width, height);
    const auto path = temp_file("roundtrip.bmp");
    save_bitmap_file(original, path.string());
    const std::vector<unsigned char> bytes = read_all(path);
    // Stops the test before bytes 0, 1 and 28 are indexed in a file too short to have them.
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(bytes[28], 24) << "bits per pixel of a " << width << "x" << height << " file";
    EXPECT_EQ(load_bitmap_file(path.string()), original) << width << "x" << height;
    EXPECT_EQ(decode_bitmap(bytes), original) << width << "x" << height;
    std::filesystem::remove(path);
  }
}

TEST(SdlBitmapFile, PalettedBitmapIsReadAsItsColours) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(surface, nullptr);
  const SDL_Color colours[2] = {{0x12, 0x34, 0x56, 255}, {0xFF, 0x80, 0x00, 255}};
  SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
  // The pixels are palette indexes in reverse order, so the left one must come out as colour 1 and
  // the right one as colour 0.
  static_cast<Uint8*>(surface->pixels)[0] = 1;
  static_cast<Uint8*>(surface->pixels)[1] = 0;
  const auto path = temp_file("paletted.bmp");
  ASSERT_EQ(SDL_SaveBMP(surface, path.string().c_str()), 0);
  SDL_FreeSurface(surface);

  const TBitmap loaded = load_bitmap_file(path.string());
  std::filesystem::remove(path);
  ASSERT_EQ(loaded.Width(), 2);
  ASSERT_EQ(loaded.Height(), 1);
  // Red sits in the high byte: {0xFF, 0x80, 0x00} reads as 0xFF8000.
  EXPECT_EQ(loaded.Pixel(0, 0), 0xFF8000u);
  EXPECT_EQ(loaded.Pixel(1, 0), 0x123456u);
}

TEST(SdlBitmapFile, MissingFileNamesTheFile) {
  try {
    load_bitmap_file("dat/no such picture.bmp");
    FAIL() << "a missing file loaded";
  } catch (const BitmapError& e) {
    EXPECT_NE(std::string(e.what()).find("dat/no such picture.bmp"), std::string::npos) << e.what();
  }
}

TEST(SdlBitmapFile, DataThatIsNotABitmapIsRefused) {
  const std::string text = "this is a text file, not a picture";
  const std::vector<unsigned char> bytes(text.begin(), text.end());
  EXPECT_THROW(decode_bitmap(bytes), BitmapError);
  EXPECT_THROW(decode_bitmap({}), BitmapError);

  const auto path = temp_file("not_a_bitmap.bmp");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(path) << text;
  try {
    load_bitmap_file(path.string());
    FAIL() << "a text file loaded as a bitmap";
  } catch (const BitmapError& e) {
    // The path must be in the message, so that a user can tell which picture is broken.
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
  std::filesystem::remove(path);

  // A header cut short is as broken as no header.
  const auto good = temp_file("cut.bmp");
  save_bitmap_file(pattern(4, 4), good.string());
  std::vector<unsigned char> cut = read_all(good);
  std::filesystem::remove(good);
  // Twenty bytes keep the 14-byte file header, with its BM mark, but only 6 bytes of the info
  // header.
  cut.resize(20);
  EXPECT_THROW(decode_bitmap(cut), BitmapError);
}

TEST(SdlBitmapFile, SavingIntoAMissingFolderFails) {
  EXPECT_THROW(save_bitmap_file(pattern(2, 2), "/nonexistent folder/x.bmp"), BitmapError);
  // The temporary folder exists, so this refusal is about the default-built picture, not the path.
  EXPECT_THROW(save_bitmap_file(TBitmap(), temp_file("empty.bmp").string()), BitmapError);
}

}  // namespace
}  // namespace frost
