// tone.h: average colour of a picture and the shift that brings it to its mood colour.
#pragma once

#include "canvas.h"

namespace frost::pictures {

Rgb average_colour(const Canvas& canvas);

// The per-channel offset that moves the average of `canvas` onto `target`, found by a few
// rounds because clamping at 0 and 255 eats part of every shift.
Rgb tone_shift_towards(const Canvas& canvas, Rgb target);

void apply_tone_shift(Canvas& canvas, Rgb shift);

}  // namespace frost::pictures
