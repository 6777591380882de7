// wave_image.cpp: writing the RIFF WAVE layout.
#include "platform/audio/mixer/wave_image.h"

#include <cstdint>

namespace frost {

namespace {

void put_tag(std::vector<unsigned char>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

void put_u16(std::vector<unsigned char>& out, uint32_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void put_u32(std::vector<unsigned char>& out, uint32_t v) {
  put_u16(out, v & 0xFFFF);
  put_u16(out, v >> 16);
}

}  // namespace

std::vector<unsigned char> wave_image(const LibrarySound& sound) {
  const uint32_t block_align = static_cast<uint32_t>(sound.channels) * sound.bits_per_sample / 8;
  // A trailing part of a frame cannot be played; leave it out rather than let the decoder guess.
  const uint32_t data_bytes = static_cast<uint32_t>(sound.frame_count() * block_align);
  const uint32_t pad = data_bytes & 1u;  // RIFF chunks are word aligned
  std::vector<unsigned char> out;
  out.reserve(44 + data_bytes + pad);
  put_tag(out, "RIFF");
  put_u32(out, 4 + (8 + 16) + (8 + data_bytes + pad));
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);
  put_u16(out, sound.channels);
  put_u32(out, sound.samples_per_second);
  put_u32(out, sound.samples_per_second * block_align);
  put_u16(out, block_align);
  put_u16(out, sound.bits_per_sample);
  put_tag(out, "data");
  put_u32(out, data_bytes);
  out.insert(out.end(), sound.data.begin(), sound.data.begin() + data_bytes);
  if (pad) out.push_back(0);
  return out;
}

}  // namespace frost
