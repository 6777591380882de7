// tone.cpp: averaging and shifting the colours of a whole picture.
#include "tone.h"

namespace frost::pictures {
namespace {

// Finds and applies one constant offset per channel that brings a picture's average colour to a
// target. The search only reads the canvas, and apply_tone_shift does the writing.
Rgb shifted_pixel(Rgb c, Rgb shift) { return {c.r + shift.r, c.g + shift.g, c.b + shift.b}; }

Rgb average_after(const Canvas& canvas, Rgb shift) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      // Going through pack and unpack makes the trial average reflect what stored pixels can hold,
      // not the raw sums.
      const Rgb c = unpack(pack(shifted_pixel(canvas.colour(x, y), shift)));
      r += c.r;
      g += c.g;
      b += c.b;
    }
  const double n = static_cast<double>(canvas.width()) * canvas.height();
  return {r / n, g / n, b / n};
}

}  // namespace

Rgb average_colour(const Canvas& canvas) { return average_after(canvas, {}); }

Rgb tone_shift_towards(const Canvas& canvas, Rgb target) {
  Rgb shift{};
  for (int round = 0; round < 4; ++round) {
    const Rgb now = average_after(canvas, shift);
    // Adds the remaining error: 10 short adds 10, and if clamping leaves the average 3 short, the
    // next round adds 3.
    shift = {shift.r + target.r - now.r, shift.g + target.g - now.g, shift.b + target.b - now.b};
  }
  return shift;
}

void apply_tone_shift(Canvas& canvas, Rgb shift) {
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      canvas.set_colour(x, y, shifted_pixel(canvas.colour(x, y), shift));
}

}  // namespace frost::pictures
