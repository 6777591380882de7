// instruments.cpp: additive and FM voices with their envelopes.
#include "tools/sounds/instruments.h"

#include <cmath>
#include <numbers>

namespace frost::sounds {

namespace {

// Renders single notes and percussion hits into new buffers, computing each sample from its time
// and the running or indexed phase of a few sines. Held voices take the note length and add their
// release to it, while the bell and kick have fixed lengths. Only the sleigh bells use randomness,
// drawn from the caller's noise source.
constexpr double two_pi = 2 * std::numbers::pi;

// Partials above the rate's Nyquist limit would fold back as noise; leave them out.
bool audible(int rate, double hz) { return hz < rate * 0.45; }

}  // namespace

Signal lead(int rate, double hz, double held_s) {
  constexpr double attack_s = 0.025, release_s = 0.09;
  Signal out(rate, held_s + release_s);
  static constexpr double harmonic_levels[] = {1.0, 0.32, 0.14, 0.06};
  double phase = 0;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Vibrato only on held notes, fading in after the attack as a player's would.
    const double depth = 0.004 * std::min(1.0, std::max(0.0, (t - 0.18) / 0.25));
    // The pitch varies, so phase is accumulated; multiplying a changing frequency by t would bend
    // the note further the longer it lasts.
    phase += two_pi * hz * (1 + depth * std::sin(two_pi * 5.2 * t)) / rate;
    double v = 0;
    // Harmonics too high for the rate are left out: at 22050 Hz the limit is 9922.5 Hz, so a 3000
    // Hz note keeps three and drops the one at 12000.
    for (std::size_t k = 0; k < std::size(harmonic_levels); ++k)
      if (audible(rate, hz * (k + 1))) v += harmonic_levels[k] * std::sin(phase * (k + 1));
    const double sustain = 0.78 + 0.22 * std::exp(-t / 0.12);
    // The three envelope times add up to held_s + release_s, exactly the buffer's length.
    out.samples[i] = static_cast<float>(v * sustain * attack_release(t, attack_s, held_s - attack_s, release_s));
  }
  return out;
}

Signal bell(int rate, double hz) {
  struct Partial {
    double ratio, level, decay_s;
  };
  // The ratios are not whole numbers, which gives the metallic ring. Higher partials are weaker
  // and die sooner, so the strike is bright and the tail close to a pure tone.
  static constexpr Partial partials[] = {
      {1.0, 1.0, 0.55}, {2.76, 0.45, 0.22}, {5.40, 0.22, 0.10}, {8.93, 0.10, 0.05}};
  Signal out(rate, 1.6);
  for (const Partial& p : partials) {
    if (!audible(rate, hz * p.ratio)) continue;
    const double step = two_pi * hz * p.ratio / rate;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
      const double t = static_cast<double>(i) / rate;
      out.samples[i] += static_cast<float>(p.level * std::sin(step * i) * exponential_decay(t, 0.002, p.decay_s));
    }
  }
  fade_edges(out, 0, 0.05);
  return out;
}

Signal bass(int rate, double hz, double held_s) {
  constexpr double release_s = 0.06;
  Signal out(rate, held_s + release_s);
  const double step = two_pi * hz / rate;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double v = std::sin(step * i) + 0.45 * std::sin(2 * step * i) + 0.18 * std::sin(3 * step * i);
    // Falls from 1.0 towards 0.35, so a held note keeps sounding after a plucked start.
    const double body = 0.35 + 0.65 * std::exp(-t / 0.25);
    out.samples[i] = static_cast<float>(v * body * attack_release(t, 0.006, held_s - 0.006, release_s));
  }
  return out;
}

Signal brass(int rate, double hz, double held_s) {
  constexpr double attack_s = 0.04, release_s = 0.12;
  Signal out(rate, held_s + release_s);
  const double step = two_pi * hz / rate;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double loudness = attack_release(t, attack_s, held_s - attack_s, release_s) * (0.85 + 0.15 * std::exp(-t / 0.1));
    // The index goes from 0.6 in silence to 2.8 at loudness 1. The modulator runs at the note's
    // own frequency, so the added sidebands stay harmonic.
    const double index = 0.6 + 2.2 * loudness;  // brighter when louder, as a horn is
    out.samples[i] = static_cast<float>(loudness * std::sin(step * i + index * std::sin(step * i)));
  }
  low_pass(out, 5000);
  return out;
}

Signal pad(int rate, double hz, double held_s) {
  constexpr double attack_s = 0.18, release_s = 0.25;
  Signal out(rate, held_s + release_s);
  // The second tone is 0.4 percent sharp, so the pair beats at 0.004 * hz: once a second for a 250
  // Hz note.
  const double step = two_pi * hz / rate;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Two slightly detuned tones give the slow shimmer of a string section.
    const double v = std::sin(step * i) + std::sin(step * 1.004 * i) + 0.25 * std::sin(2 * step * i);
    // The hold is kept at zero or more, since a note shorter than the 0.18 s attack would make it
    // negative.
    out.samples[i] = static_cast<float>(0.5 * v * attack_release(t, attack_s, std::max(0.0, held_s - attack_s), release_s));
  }
  return out;
}

// Advances the caller's noise source, so repeated calls with the same one give different shakes.
// The extra 0.12 s leaves room for a 0.1 s jingle struck at the very end of length_s.
Signal sleigh_bells(int rate, Noise& noise, double length_s, int jingles) {
  Signal out(rate, length_s + 0.12);
  for (int j = 0; j < jingles; ++j) {
    // With noise from -1 to 1, each jingle lands at random inside its own slot of length_s /
    // jingles, so the strikes are uneven but never bunch into one slot.
    const double at = length_s * (j + 0.5 * (noise.next() + 1)) / jingles;
    const double level = 0.55 + 0.45 * std::fabs(noise.next());
    Signal jingle(rate, 0.1);
    // Each little bell has its own set of high, inharmonic partials.
    for (int k = 0; k < 4; ++k) {
      const double hz = 3000 + 900 * k + 500 * noise.next();
      // Skipping a partial also skips its decay draw, so the later random values depend on the
      // sample rate.
      if (!audible(rate, hz)) continue;
      const double step = two_pi * hz / rate;
      const double decay_s = 0.018 + 0.01 * std::fabs(noise.next());
      for (std::size_t i = 0; i < jingle.samples.size(); ++i)
        jingle.samples[i] += static_cast<float>(0.25 * std::sin(step * i) *
                                                exponential_decay(static_cast<double>(i) / rate, 0.0008, decay_s));
    }
    mix_into(out, jingle, at, level);
  }
  Signal hiss(rate, length_s + 0.05);
  for (std::size_t i = 0; i < hiss.samples.size(); ++i)
    hiss.samples[i] = static_cast<float>(0.3 * noise.next() * exponential_decay(static_cast<double>(i) / rate, 0.002, length_s * 0.5 + 0.01));
  high_pass(hiss, 4500);
  mix_into(out, hiss, 0);
  fade_edges(out, 0, 0.02);
  return out;
}

Signal soft_kick(int rate) {
  Signal out(rate, 0.22);
  double phase = 0;
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Slides from 118 Hz towards 48 Hz; summing the phase keeps the wave smooth on the way.
    phase += two_pi * (48 + 70 * std::exp(-t / 0.03)) / rate;  // pitch falls as the skin settles
    out.samples[i] = static_cast<float>(std::sin(phase) * exponential_decay(t, 0.002, 0.07));
  }
  fade_edges(out, 0, 0.03);
  return out;
}

}  // namespace frost::sounds
