// stereo_gain.cpp: hundredths of a decibel to linear gain.
#include "platform/audio/stereo_gain.h"

#include <algorithm>
#include <cmath>

namespace frost {

namespace {

constexpr int32_t silent_hundredths_db = -10000;

double gain_of(int32_t attenuation_hundredths_db) {
  const int32_t clamped = std::clamp(attenuation_hundredths_db, silent_hundredths_db, 0);
  if (clamped == silent_hundredths_db) return 0.0;
  return std::pow(10.0, clamped / 2000.0);  // hundredths of a dB: 20 * 100 per decade
}

}  // namespace

StereoGain stereo_gain(int32_t pan, int32_t volume) {
  const int32_t left_attenuation = pan > 0 ? -pan : 0;
  const int32_t right_attenuation = pan < 0 ? pan : 0;
  // Attenuations in dB add up; the sum may pass -10000, which is still silence.
  const auto sum = [](int32_t a, int32_t b) {
    return static_cast<int32_t>(std::max<int64_t>(int64_t{a} + b, silent_hundredths_db));
  };
  return StereoGain{gain_of(sum(volume, left_attenuation)), gain_of(sum(volume, right_attenuation))};
}

}  // namespace frost
