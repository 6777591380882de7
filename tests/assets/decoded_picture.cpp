// decoded_picture.cpp: BMP headers by hand, pixels through SDL.
#include "decoded_picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "assets/stored_pictures.h"

namespace frost::testing {
namespace {

// Gives the asset tests two separate views of a BMP: header fields picked straight from the bytes,
// and pixels as SDL decodes them. A stored picture is looked up by name, decoded to 0xRRGGBB
// values and then compared or averaged by the caller. Unreadable input comes back as empty or
// default results, and the lookups by stored name also record a test failure without ending the
// test.
std::uint32_t little_endian(std::span<const unsigned char> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  // Going from the last byte to the first puts the lowest address in the lowest bits: 36 00 00 00
  // in hex reads as 54.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

}  // namespace

BmpHeader read_bmp_header(std::span<const unsigned char> bytes) {
  BmpHeader header;
  // 54 bytes are the 14-byte file header and the 40-byte info header. Shorter input returns the
  // defaults, with magic_ok false, before any byte is read.
  if (bytes.size() < 54) return header;
  header.magic_ok = bytes[0] == 'B' && bytes[1] == 'M';
  header.file_size = little_endian(bytes, 2, 4);
  header.pixel_offset = little_endian(bytes, 10, 4);
  header.info_size = little_endian(bytes, 14, 4);
  header.width = static_cast<std::int32_t>(little_endian(bytes, 18, 4));
  // The signed cast keeps a top-down picture recognisable: 0xFFFFFFEC becomes -20.
  header.height = static_cast<std::int32_t>(little_endian(bytes, 22, 4));
  header.bits_per_pixel = static_cast<std::uint16_t>(little_endian(bytes, 28, 2));
  header.compression = little_endian(bytes, 30, 4);
  header.colours_used = little_endian(bytes, 46, 4);
  return header;
}

DecodedPicture decode_bmp(std::span<const unsigned char> bytes) {
  DecodedPicture picture;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL close the stream itself, also when loading fails, so it must not be closed
  // again here.
  SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
  if (loaded == nullptr) return picture;
  // One 32-bit format for every source lets the loop below read each pixel as a single integer.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) return picture;
  picture.width = rgb->w;
  picture.height = rgb->h;
  picture.pixels.reserve(static_cast<std::size_t>(rgb->w) * rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    // Rows lie pitch bytes apart, which may be more than width times four, so the step is taken in
    // bytes before the cast.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(rgb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * rgb->pitch);
    // The top byte carries no colour; clearing it lets pixels compare equal to constants such as
    // white.
    for (int x = 0; x < rgb->w; ++x) picture.pixels.push_back(row[x] & 0xFFFFFF);
  }
  SDL_FreeSurface(rgb);
  return picture;
}

std::vector<unsigned char> read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Stream buffer iterators keep whitespace bytes, which formatted reading would skip. A file that
  // cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::span<const unsigned char> stored_picture_bytes(std::string_view name) {
  const std::span<const unsigned char> bytes = find_embedded(stored_pictures(), name);
  EXPECT_FALSE(bytes.empty()) << "no stored picture named " << name;
  return bytes;
}

DecodedPicture stored_picture(std::string_view name) {
  DecodedPicture picture = decode_bmp(stored_picture_bytes(name));
  EXPECT_GT(picture.width, 0) << "SDL cannot read the stored picture " << name << ": "
                              << SDL_GetError();
  return picture;
}

// The caller must keep the area inside the picture, since at() does not check. An empty area gives
// 0 for each channel.
MeanColour mean_colour(const DecodedPicture& picture, int x0, int y0, int x1, int y1) {
  MeanColour mean;
  double count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = picture.at(x, y);
      mean.red += (p >> 16) & 0xFF;
      mean.green += (p >> 8) & 0xFF;
      mean.blue += p & 0xFF;
      ++count;
    }
  if (count > 0) {
    mean.red /= count;
    mean.green /= count;
    mean.blue /= count;
  }
  return mean;
}

MeanColour mean_colour(const DecodedPicture& picture) {
  return mean_colour(picture, 0, 0, picture.width, picture.height);
}

std::string hex_colour(std::uint32_t rgb) {
  // Room for the hash sign, six digits and the terminator; the mask below keeps the number to six
  // digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
  return text;
}

}  // namespace frost::testing
