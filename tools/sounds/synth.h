// synth.h: the building blocks our sounds are composed from: tones, envelopes, noise, filters.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace frost::sounds {

// A mono signal in floating point, nominally within -1..1, at a given rate.
struct Signal {
  int rate_hz = 22050;
  std::vector<float> samples;

  Signal() = default;
  Signal(int rate, double seconds);
  double seconds() const { return static_cast<double>(samples.size()) / rate_hz; }
  std::size_t index_of(double at_seconds) const;
};

// Adds `part` into `into` starting at `at_seconds`, scaled by `gain`; what falls past the
// end of `into` is dropped.
void mix_into(Signal& into, const Signal& part, double at_seconds, double gain = 1.0);

// Frequency in Hz of a note written as letter, optional # or b, octave: "A4" = 440, "F#5".
double note_hz(std::string_view note);

// Deterministic noise, so every build writes the same bytes.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float next();  // uniform in -1..1
 private:
  uint32_t state_;
};

// Envelope shapes, all returning a gain for time t (seconds from the note's start).
double attack_release(double t, double attack_s, double hold_s, double release_s);
double exponential_decay(double t, double attack_s, double decay_s);

// One-pole filters run in place.
void low_pass(Signal& signal, double cutoff_hz);
void high_pass(Signal& signal, double cutoff_hz);

// Scales so that the largest magnitude becomes `peak`; a silent signal stays silent.
void normalise(Signal& signal, double peak);
double peak_of(const Signal& signal);
double rms_of(const Signal& signal);

// Linear fades at both ends, so a sound starts and ends at zero: no click when it starts,
// stops or loops.
void fade_edges(Signal& signal, double fade_in_s, double fade_out_s);

}  // namespace frost::sounds
