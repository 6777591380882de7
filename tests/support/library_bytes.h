// library_bytes.h: small sound libraries for the tests, as LibrarySound lists and as bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/sound_library.h"

namespace frost::testing {

// A 16-bit mono sound of `frames` frames whose samples count up from 1.
inline LibrarySound counting_sound(const std::string& name, std::size_t frames, uint32_t rate = 22050) {
  std::vector<uint8_t> data;
  for (std::size_t i = 0; i < frames; ++i) {
    const auto v = static_cast<uint16_t>(i + 1);
    data.push_back(static_cast<uint8_t>(v & 0xFF));
    data.push_back(static_cast<uint8_t>(v >> 8));
  }
  return make_pcm_sound(name, 1, rate, 16, std::move(data));
}

inline std::vector<LibrarySound> counting_sounds(int count, std::size_t frames = 64) {
  std::vector<LibrarySound> sounds;
  for (int i = 0; i < count; ++i) sounds.push_back(counting_sound("S" + std::to_string(i), frames));
  return sounds;
}

// Overwrites a little-endian 32-bit field of an encoded library.
inline void poke_i32(std::vector<unsigned char>& bytes, std::size_t offset, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(u >> (8 * i));
}

inline void poke_u16(std::vector<unsigned char>& bytes, std::size_t offset, uint16_t value) {
  bytes[offset] = static_cast<unsigned char>(value & 0xFF);
  bytes[offset + 1] = static_cast<unsigned char>(value >> 8);
}

// Offsets inside an encoded library: the first sound's header starts at 8.
inline constexpr std::size_t count_offset = 4;
inline constexpr std::size_t first_sound = 8;
inline constexpr std::size_t format_tag_field = 0, channels_field = 2, rate_field = 4, block_align_field = 12,
                             bits_field = 14, name_length_field = 20, pan_field = 32, volume_field = 36,
                             data_size_field = 40;

}  // namespace frost::testing
