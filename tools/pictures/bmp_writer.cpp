// bmp_writer.cpp: the 24-bit BMP encoder.
#include "bmp_writer.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace frost::pictures {
namespace {

// Turns a canvas into the bytes of a BMP and saves them. encode_bmp appends to a single buffer, so
// the order of its put calls is the file layout: both headers first, then the pixel rows.
// write_bmp encodes before it opens the target, so an exception during encoding leaves an existing
// file as it was.
constexpr std::uint32_t file_header_bytes = 14;
constexpr std::uint32_t info_header_bytes = 40;
constexpr std::int32_t pixels_per_metre_at_96_dpi = 3780;

// Low byte first, as BMP requires, whatever the byte order of the host.
void put_u16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void put_u32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

}  // namespace

std::vector<unsigned char> encode_bmp(const Canvas& picture) {
  const auto width = static_cast<std::uint32_t>(picture.width());
  const auto height = static_cast<std::uint32_t>(picture.height());
  // Rounds a row up to a multiple of four: width 5 needs 15 bytes, and (15 + 3) / 4 * 4 gives 16.
  const std::uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixel_bytes = row_bytes * height;
  const std::uint32_t offset = file_header_bytes + info_header_bytes;

  std::vector<unsigned char> out;
  out.reserve(offset + pixel_bytes);
  out.push_back('B');
  out.push_back('M');
  put_u32(out, offset + pixel_bytes);
  put_u32(out, 0);  // two reserved words
  put_u32(out, offset);

  put_u32(out, info_header_bytes);
  put_u32(out, width);
  put_u32(out, height);  // positive: bottom-up
  put_u16(out, 1);       // planes
  put_u16(out, 24);      // bits per pixel
  put_u32(out, 0);       // BI_RGB, uncompressed
  put_u32(out, pixel_bytes);
  put_u32(out, pixels_per_metre_at_96_dpi);
  put_u32(out, pixels_per_metre_at_96_dpi);
  put_u32(out, 0);  // colours used: no palette
  put_u32(out, 0);  // important colours

  // The positive height above promises the bottom row first, so y runs downwards.
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint32_t rgb = picture.pixel(x, y);
      // Blue sits in the low byte of the pixel word, so shifting upwards yields B, G, R.
      out.push_back(static_cast<unsigned char>(rgb & 0xFF));
      out.push_back(static_cast<unsigned char>((rgb >> 8) & 0xFF));
      out.push_back(static_cast<unsigned char>((rgb >> 16) & 0xFF));
    }
    for (std::uint32_t pad = width * 3; pad < row_bytes; ++pad) out.push_back(0);
  }
  return out;
}

void write_bmp(const Canvas& picture, const std::filesystem::path& file) {
  const std::vector<unsigned char> bytes = encode_bmp(picture);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close, so a failed open, write or final flush ends up here.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace frost::pictures
