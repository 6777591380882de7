// decoded_picture.h: a BMP read back the way the game reads it, for checking pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frost::testing {

// The fields of the BMP headers a reader depends on, read straight from the bytes.
struct BmpHeader {
  bool magic_ok = false;
  std::uint32_t file_size = 0;
  std::uint32_t pixel_offset = 0;
  std::uint32_t info_size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // positive: rows stored bottom-up
  std::uint16_t bits_per_pixel = 0;
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;
};

BmpHeader read_bmp_header(std::span<const unsigned char> bytes);

// Pixels as 0xRRGGBB, row 0 at the top, decoded by SDL.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
  bool operator==(const DecodedPicture&) const = default;
};

// Empty picture (width 0) when SDL cannot read the bytes.
DecodedPicture decode_bmp(std::span<const unsigned char> bytes);

std::vector<unsigned char> read_file(const std::filesystem::path& file);

// The embedded file of that name; fails the calling test when it is absent.
std::span<const unsigned char> stored_picture_bytes(std::string_view name);
DecodedPicture stored_picture(std::string_view name);

struct MeanColour {
  double red = 0;
  double green = 0;
  double blue = 0;
};
MeanColour mean_colour(const DecodedPicture& picture, int x0, int y0, int x1, int y1);
MeanColour mean_colour(const DecodedPicture& picture);

std::string hex_colour(std::uint32_t rgb);

inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t red = 0xFF0000;
inline constexpr std::uint32_t black = 0x000000;

}  // namespace frost::testing
