// bmp_writer.h: writes a picture as the game stores it, an uncompressed 24-bit BMP.
#pragma once

#include <filesystem>
#include <vector>

#include "canvas.h"

namespace frost::pictures {

// BITMAPFILEHEADER + BITMAPINFOHEADER, no palette, BI_RGB, rows bottom-up in B, G, R
// order, each row padded to a multiple of four bytes.
std::vector<unsigned char> encode_bmp(const Canvas& picture);

// Throws std::runtime_error when the file cannot be written completely.
void write_bmp(const Canvas& picture, const std::filesystem::path& file);

}  // namespace frost::pictures
