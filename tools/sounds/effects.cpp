// effects.cpp: effects built from the same instruments and noise as the music.
#include "tools/sounds/effects.h"

#include <cmath>
#include <numbers>

#include "tools/sounds/instruments.h"

namespace frost::sounds {

namespace {

// Synthesises the short game sounds at the caller's sample rate from sines, noise and the shared
// instrument voices, layering the parts in a buffer. Noise sources are created afresh inside each
// call, so no state passes from one sound to another. Audible sounds end in fade_edges, except the
// stereo sweep, whose own envelope reaches zero at both ends.
constexpr double two_pi = 2 * std::numbers::pi;

// Sized by frame count, because going through seconds and back could round to a different length.
Signal of_frames(int rate, std::size_t frames) {
  Signal s;
  s.rate_hz = rate;
  s.samples.assign(frames, 0.0f);
  return s;
}

}  // namespace

// The shakes share one noise source, so each draws different jingles. They start 0.16 s apart but
// last 0.24 s, so their tails overlap, and the last ends at 0.72 s, inside the 0.9 s buffer.
Signal bonus_arrives(int rate) {
  Signal out(rate, 0.9);
  Noise noise(100);
  // Four shakes, the second and fourth the strongest, like a harness on a trotting horse.
  for (int shake = 0; shake < 4; ++shake)
    mix_into(out, sleigh_bells(rate, noise, 0.12, 7), shake * 0.16, shake % 2 ? 1.0 : 0.7);
  mix_into(out, bell(rate, note_hz("G6")), 0.0, 0.35);
  mix_into(out, bell(rate, note_hz("C7")), 0.16, 0.3);
  fade_edges(out, 0.001, 0.05);
  return out;
}

Signal row_cleared(int rate) {
  Signal out(rate, 1.0);
  const char* notes[] = {"C6", "E6", "G6", "C7"};
  // Notes start 55 ms apart and ring over each other, with gains falling 1.0, 0.9, 0.8, 0.7.
  for (int i = 0; i < 4; ++i) mix_into(out, bell(rate, note_hz(notes[i])), i * 0.055, 1.0 - 0.1 * i);
  fade_edges(out, 0.001, 0.08);
  return out;
}

Signal piece_lands(int rate) {
  Signal out = soft_kick(rate);
  Noise noise(3);
  Signal dust(rate, 0.08);
  for (std::size_t i = 0; i < dust.samples.size(); ++i)
    dust.samples[i] = static_cast<float>(noise.next() * exponential_decay(static_cast<double>(i) / rate, 0.001, 0.015));
  low_pass(dust, 900);
  mix_into(out, dust, 0, 1.5);
  // The dust has already been filtered at 900, so this second pass softens it again along with the
  // kick.
  low_pass(out, 1800);
  fade_edges(out, 0.0005, 0.03);
  return out;
}

Signal bonus_block_hits(int rate) {
  Signal out(rate, 0.28);
  Noise noise(4);
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    out.samples[i] = static_cast<float>(noise.next() * exponential_decay(t, 0.006, 0.05));
  }
  // Two passes darken the hiss into the soft "pff" of packed snow breaking.
  low_pass(out, 1400);
  low_pass(out, 2200);
  Signal knock(rate, 0.12);
  for (std::size_t i = 0; i < knock.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    knock.samples[i] = static_cast<float>(std::sin(two_pi * 110 * t) * exponential_decay(t, 0.002, 0.025));
  }
  // The low passes have changed the hiss level, so it is normalised before the knock goes in;
  // otherwise the 0.5 below would not set a known balance.
  normalise(out, 1.0);
  mix_into(out, knock, 0, 0.5);
  fade_edges(out, 0.001, 0.04);
  return out;
}

Signal quiet(int rate) { return Signal(rate, 0.1); }

Signal move_click(int rate) {
  Signal out(rate, 0.025);
  Noise noise(7);
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    out.samples[i] = static_cast<float>((0.6 * std::sin(two_pi * 1900 * t) + 0.4 * noise.next()) *
                                        exponential_decay(t, 0.0004, 0.003));
  }
  fade_edges(out, 0, 0.005);
  return out;
}

Signal turn_tick(int rate) {
  Signal out(rate, 0.045);
  double phase = 0;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Adding up phase keeps the wave continuous while the pitch moves, here from 1300 Hz down to
    // 1120 Hz at 45 ms. Doubling the same phase keeps the overtone an octave above.
    phase += two_pi * (1300 - 4000 * t) / rate;  // a tiny downward blip, unlike the move click
    out.samples[i] = static_cast<float>((std::sin(phase) + 0.3 * std::sin(2 * phase)) * exponential_decay(t, 0.0006, 0.009));
  }
  fade_edges(out, 0, 0.008);
  return out;
}

Signal tank_hit(int rate, std::size_t frames) {
  Signal out = of_frames(rate, frames);
  Noise noise(21);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double clang = 0.5 * std::sin(two_pi * 410 * t) + 0.35 * std::sin(two_pi * 1130 * t) + 0.2 * std::sin(two_pi * 1870 * t);
    // The thump starts at 115 Hz and settles at 55 Hz, under the fixed, unrelated pitches of the
    // clang.
    const double body = std::sin(two_pi * (55 + 60 * std::exp(-t / 0.04)) * t);
    out.samples[i] = static_cast<float>(clang * exponential_decay(t, 0.001, 0.16) + body * exponential_decay(t, 0.002, 0.09) +
                                        0.3 * noise.next() * exponential_decay(t, 0.0005, 0.02));
  }
  fade_edges(out, 0.0005, 0.04);
  return out;
}

Signal chime_pair(int rate, std::size_t frames) {
  Signal out = of_frames(rate, frames);
  mix_into(out, bell(rate, note_hz("E5")), 0.0, 1.0);
  mix_into(out, bell(rate, note_hz("A5")), 0.12, 0.9);
  fade_edges(out, 0.0005, 0.06);
  return out;
}

// Shapes one mono rush of air first and pans it afterwards, so both sides carry the same noise and
// differ only in gain.
StereoSignal whoosh(int rate, std::size_t frames) {
  Signal air = of_frames(rate, frames);
  Noise noise(22);
  const double length_s = static_cast<double>(frames) / rate;
  // Noise through a low pass whose corner sweeps up and back down, swelling in the middle.
  double y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate / length_s;  // 0..1 across the sound
    const double corner_hz = 300 + 3200 * std::sin(std::numbers::pi * t);
    // Smoothing factor of a one-pole low pass, recomputed per sample as the corner moves from 300
    // Hz to 3500 Hz and back. At 44100 Hz it runs from about 0.04 to 0.39; the second pole
    // steepens the cut.
    const double a = 1 - std::exp(-two_pi * corner_hz / rate);
    y1 += a * (noise.next() - y1);
    y2 += a * (y1 - y2);
    air.samples[i] = static_cast<float>(y2 * std::pow(std::sin(std::numbers::pi * t), 2));
  }
  // Copying air gives both sides its rate and length; the samples are then overwritten.
  StereoSignal out{air, air};
  for (std::size_t i = 0; i < frames; ++i) {
    // Halfway across, both gains are about 0.71, and their squares add up to 1 at every position,
    // so the loudness holds steady.
    const double position = static_cast<double>(i) / frames;  // left to right, equal power
    out.left.samples[i] = static_cast<float>(air.samples[i] * std::cos(position * std::numbers::pi / 2));
    out.right.samples[i] = static_cast<float>(air.samples[i] * std::sin(position * std::numbers::pi / 2));
  }
  return out;
}

}  // namespace frost::sounds
