// panel_textures.h: the grounds of the panel pictures: row bands, wood grain, speckles.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "shapes.h"

namespace frost::pictures {

// Horizontal bands of `band_height` pixels counted from y = 0 of the canvas (so they line
// up with the board rows), each shading from `band_top` at its first row to
// `band_bottom` at its last, with a faint frost grain.
void paint_bands(Canvas& canvas, Box area, Rgb band_top, Rgb band_bottom, int band_height,
                 std::uint32_t seed);

// Planks of `plank_height` pixels with flowing grain, inside a dark rim.
void paint_wood(Canvas& canvas, Box area, Rgb light, Rgb dark, int plank_height,
                std::uint32_t seed);

// A speckled beige slab inside a dark rim.
void paint_speckles(Canvas& canvas, Box area, Rgb base, std::uint32_t seed);

}  // namespace frost::pictures
