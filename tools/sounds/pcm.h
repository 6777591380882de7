// pcm.h: Signals turned into the sample bytes of the sound library.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sounds/synth.h"

namespace frost::sounds {

// Signed 16-bit little-endian; values are kept one step inside full scale.
std::vector<uint8_t> pcm16(const Signal& mono);
std::vector<uint8_t> pcm16(const Signal& left, const Signal& right);
// Unsigned 8-bit, silence at 128.
std::vector<uint8_t> pcm8(const Signal& mono);

}  // namespace frost::sounds
