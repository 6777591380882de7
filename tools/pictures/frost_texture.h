// frost_texture.h: the frosted-glass ground of the large pictures.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "shapes.h"

namespace frost::pictures {

// Gradient stops from the middle of the area out to its corners, and the strength of
// the glass relief laid over them.
struct FrostStyle {
  Rgb centre;
  Rgb middle;
  Rgb edge;
  Rgb corner;
  double relief = 1.0;
  double sparkle = 1.0;
};

// Fills `area` (whole pixels) with the shaded gradient and a bumpy, glassy relief.
void paint_frost(Canvas& canvas, Box area, const FrostStyle& style, std::uint32_t seed);

// Ice ferns growing in from the edges of `area`, in translucent white.
void paint_frost_feathers(Canvas& canvas, Box area, int count, double opacity,
                          std::uint32_t seed);

}  // namespace frost::pictures
