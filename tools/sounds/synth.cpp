// synth.cpp: tones, envelopes, noise and filters.
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace frost::sounds {

// Provides the sample-level operations that sounds are built from: buffers sized in seconds,
// mixing at an offset, note frequencies, repeatable noise, envelopes, filters and level control.
// Envelopes are pure functions of time, while filters, scaling and fades rewrite the signal in
// place. Amplitude is not limited here, so mixed signals can leave -1..1 until they are
// normalised.
Signal::Signal(int rate, double seconds)
    : rate_hz(rate), samples(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f) {}

std::size_t Signal::index_of(double at_seconds) const {
  // Negative times become index 0; cast directly, they would turn into a huge unsigned index.
  return static_cast<std::size_t>(std::max(0L, std::lround(at_seconds * rate_hz)));
}

void mix_into(Signal& into, const Signal& part, double at_seconds, double gain) {
  // Samples are added one to one, so a different rate would change the part's pitch and length.
  if (into.rate_hz != part.rate_hz) throw std::logic_error("mixing signals of different rates");
  const std::size_t start = into.index_of(at_seconds);
  for (std::size_t i = 0; i < part.samples.size() && start + i < into.samples.size(); ++i)
    into.samples[start + i] += static_cast<float>(part.samples[i] * gain);
}

double note_hz(std::string_view note) {
  static constexpr int letter_semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G')
    throw std::invalid_argument("not a note: " + std::string(note));
  int semitone = letter_semitones[note[0] - 'A'];
  std::size_t at = 1;
  if (note[at] == '#') ++semitone, ++at;
  else if (note[at] == 'b') --semitone, ++at;
  // The length test comes first, so a note such as A# without an octave throws before the missing
  // digit is read.
  if (at + 1 != note.size() || note[at] < '0' || note[at] > '8')
    throw std::invalid_argument("not a note: " + std::string(note));
  const int octave = note[at] - '0';
  // Octaves turn over at C, and A lies 9 semitones above it. F#5 gives 12 + 6 - 9 = 9, about 740
  // Hz.
  const int from_a4 = (octave - 4) * 12 + semitone - 9;
  return 440.0 * std::pow(2.0, from_a4 / 12.0);
}

float Noise::next() {
  // xorshift32: plenty for hiss, and the same on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The state cannot become 0, because the constructor replaces a zero seed and xorshift maps
  // nonzero to nonzero.
  return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

double attack_release(double t, double attack_s, double hold_s, double release_s) {
  if (t < 0) return 0;
  if (t < attack_s) return t / attack_s;
  if (t < attack_s + hold_s) return 1;
  const double into_release = t - attack_s - hold_s;
  return into_release < release_s ? 1 - into_release / release_s : 0;
}

double exponential_decay(double t, double attack_s, double decay_s) {
  if (t < 0) return 0;
  if (t < attack_s) return t / attack_s;
  return std::exp(-(t - attack_s) / decay_s);
}

void low_pass(Signal& signal, double cutoff_hz) {
  // Share of the gap to the input closed per sample: 1000 Hz at a rate of 22050 gives about 0.25.
  const double a = 1 - std::exp(-2 * std::numbers::pi * cutoff_hz / signal.rate_hz);
  double y = 0;
  for (float& x : signal.samples) {
    y += a * (x - y);
    x = static_cast<float>(y);
  }
}

void high_pass(Signal& signal, double cutoff_hz) {
  // What the low-pass keeps is subtracted from the original, which leaves the highs.
  Signal smooth = signal;
  low_pass(smooth, cutoff_hz);
  for (std::size_t i = 0; i < signal.samples.size(); ++i) signal.samples[i] -= smooth.samples[i];
}

double peak_of(const Signal& signal) {
  double peak = 0;
  for (float x : signal.samples) peak = std::max(peak, static_cast<double>(std::fabs(x)));
  return peak;
}

double rms_of(const Signal& signal) {
  if (signal.samples.empty()) return 0;
  double sum = 0;
  for (float x : signal.samples) sum += static_cast<double>(x) * x;
  return std::sqrt(sum / signal.samples.size());
}

void normalise(Signal& signal, double peak) {
  const double current = peak_of(signal);
  // Avoids dividing by zero on silent or empty input.
  if (current == 0) return;
  const double scale = peak / current;
  for (float& x : signal.samples) x = static_cast<float>(x * scale);
}

void fade_edges(Signal& signal, double fade_in_s, double fade_out_s) {
  const std::size_t n = signal.samples.size();
  const std::size_t in = std::min(n, signal.index_of(fade_in_s));
  const std::size_t out = std::min(n, signal.index_of(fade_out_s));
  // The first sample is multiplied by 0. If a signal is shorter than both fades together, they
  // overlap and their gains multiply.
  for (std::size_t i = 0; i < in; ++i) signal.samples[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) signal.samples[n - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace frost::sounds
