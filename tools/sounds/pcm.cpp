// pcm.cpp: quantising with rounding and a clamp that never reaches full scale.
#include "tools/sounds/pcm.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace frost::sounds {

namespace {

// Converts float samples to bytes by scaling, rounding to nearest and clamping, so input outside
// -1..1 flattens instead of wrapping round. The 16-bit overloads share a helper that writes the
// low byte first, and stereo alternates left and right.
void put16(std::vector<uint8_t>& out, float x) {
  const long v = std::clamp(std::lround(x * 32767.0), -32766L, 32766L);
  const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
  out.push_back(static_cast<uint8_t>(u & 0xFF));
  out.push_back(static_cast<uint8_t>(u >> 8));
}

}  // namespace

std::vector<uint8_t> pcm16(const Signal& mono) {
  std::vector<uint8_t> out;
  out.reserve(mono.samples.size() * 2);
  for (float x : mono.samples) put16(out, x);
  return out;
}

std::vector<uint8_t> pcm16(const Signal& left, const Signal& right) {
  // The loop runs on the left length, so a shorter right side would be read past its end.
  if (left.samples.size() != right.samples.size()) throw std::logic_error("stereo sides differ in length");
  std::vector<uint8_t> out;
  out.reserve(left.samples.size() * 4);
  for (std::size_t i = 0; i < left.samples.size(); ++i) {
    put16(out, left.samples[i]);
    put16(out, right.samples[i]);
  }
  return out;
}

std::vector<uint8_t> pcm8(const Signal& mono) {
  std::vector<uint8_t> out;
  out.reserve(mono.samples.size());
  // For example, 0.5 scales to 63.5, rounds to 64 and is stored as 192.
  for (float x : mono.samples) out.push_back(static_cast<uint8_t>(128 + std::clamp(std::lround(x * 127.0), -127L, 127L)));
  return out;
}

}  // namespace frost::sounds
