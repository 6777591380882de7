// stereo_gain.h: DirectSound pan and volume turned into linear gains for left and right.
#pragma once

#include <cstdint>

namespace frost {

struct StereoGain {
  double left = 1.0;
  double right = 1.0;
};

// Volume attenuates both sides by |volume| hundredths of a dB; a positive pan attenuates
// the left side by pan hundredths of a dB, a negative one the right side. -10000 is
// silence, as DirectSound treats it.
StereoGain stereo_gain(int32_t pan, int32_t volume);

}  // namespace frost
