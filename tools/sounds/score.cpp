// score.cpp: reading the lead-sheet text and playing it on the instruments.
#include "tools/sounds/score.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/sounds/instruments.h"

namespace frost::sounds {

namespace {

// Turns an Arrangement's text into sound in two stages. The parsers cut melody and chords into
// bars, check them and produce notes with lengths and one chord per beat, already transposed. The
// renderer then walks bar by bar, adding tune, bass, pad, bells and percussion into a single
// buffer at computed times. Pitches are midi numbers throughout, with -1 for silence, and become
// frequencies just before an instrument is called. The split pieces are views into the
// arrangement's text, which must stay alive while parsing runs.
struct Note {
  int midi = -1;  // -1 rests
  double beats = 1;
};

struct Chord {
  int root_midi = -1;  // -1: no chord
  std::vector<int> intervals;
};

// Fractions such as 1/3 are inexact in binary, so a bar's sum is compared with a tolerance rather
// than for equality.
constexpr double beat_tolerance = 1e-6;

// Keeps empty parts: an empty text gives one, and a trailing separator adds one at the end. The
// callers filter them out.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    // A missing separator gives npos, which the minimum turns into the end of the text; start then
    // moves past the size and the loop stops.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::string_view part : split(text, ' '))
    if (!part.empty()) out.push_back(part);
  return out;
}

// Bars of words; a trailing '|' does not open an empty bar.
std::vector<std::vector<std::string_view>> bars_of(std::string_view text) {
  std::vector<std::vector<std::string_view>> bars;
  for (std::string_view bar : split(text, '|')) {
    auto w = words(bar);
    if (!w.empty()) bars.push_back(std::move(w));
  }
  return bars;
}

// Goes through the frequency so that note names are parsed in one place; rounding removes the
// floating-point error. C5, about 523.25 Hz, gives 72.
int midi_of(std::string_view note) {
  return static_cast<int>(std::lround(69 + 12 * std::log2(note_hz(note) / 440.0)));
}

double midi_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double parse_beats(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::stod(std::string(text));
  return std::stod(std::string(text.substr(0, slash))) / std::stod(std::string(text.substr(slash + 1)));
}

std::vector<std::vector<Note>> parse_melody(std::string_view text, int transpose) {
  std::vector<std::vector<Note>> bars;
  for (const auto& bar_words : bars_of(text)) {
    std::vector<Note> bar;
    double beats = 0;
    for (std::string_view word : bar_words) {
      const std::size_t colon = word.find(':');
      const std::string_view pitch = word.substr(0, colon);
      Note note;
      note.beats = colon == std::string_view::npos ? 1.0 : parse_beats(word.substr(colon + 1));
      // A rest is not transposed, so it keeps the -1 that render tests for.
      note.midi = pitch == "R" ? -1 : midi_of(pitch) + transpose;
      beats += note.beats;
      bar.push_back(note);
    }
    if (std::fabs(beats - beats_per_bar) > beat_tolerance)
      throw std::invalid_argument("melody bar " + std::to_string(bars.size() + 1) + " holds " +
                                  std::to_string(beats) + " beats");
    bars.push_back(std::move(bar));
  }
  return bars;
}

// Reads a root letter, an optional accidental and a quality: F#m7 splits into F# and m7. The root
// is placed in octave 4, so D7 becomes 62 with intervals 0, 4, 7, 10. A bad root throws from
// note_hz.
Chord parse_chord(std::string_view symbol, int transpose) {
  if (symbol == "-") return {};
  std::size_t at = 1;
  if (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b')) ++at;
  const std::string root(symbol.substr(0, at));
  const std::string_view quality = symbol.substr(at);
  Chord chord;
  chord.root_midi = midi_of(root + "4") + transpose;
  if (quality.empty()) chord.intervals = {0, 4, 7};
  else if (quality == "m") chord.intervals = {0, 3, 7};
  else if (quality == "7") chord.intervals = {0, 4, 7, 10};
  else if (quality == "m7") chord.intervals = {0, 3, 7, 10};
  else throw std::invalid_argument("unknown chord " + std::string(symbol));
  return chord;
}

std::vector<std::array<Chord, beats_per_bar>> parse_chords(std::string_view text, int transpose) {
  std::vector<std::array<Chord, beats_per_bar>> bars;
  for (const auto& symbols : bars_of(text)) {
    if (symbols.size() != 1 && symbols.size() != 2 && symbols.size() != 4)
      throw std::invalid_argument("chord bar " + std::to_string(bars.size() + 1) + " needs 1, 2 or 4 chords");
    std::array<Chord, beats_per_bar> beats;
    // Exact because only 1, 2 or 4 symbols get this far. With two symbols it is 2, so beats 0 and
    // 1 take the first and beats 2 and 3 the second.
    const std::size_t beats_each = beats_per_bar / symbols.size();
    for (std::size_t b = 0; b < beats_per_bar; ++b) beats[b] = parse_chord(symbols[b / beats_each], transpose);
    bars.push_back(std::move(beats));
  }
  return bars;
}

bool same_chord(const Chord& a, const Chord& b) { return a.root_midi == b.root_midi && a.intervals == b.intervals; }

// The chord tone of `index` in rising order, continuing into the octaves above.
int chord_tone(const Chord& chord, int index) {
  // Needs a chord with intervals, since the size is a divisor. Index 3 is the root an octave up
  // for a triad, but the seventh for a four-note chord.
  const int size = static_cast<int>(chord.intervals.size());
  return chord.root_midi + chord.intervals[index % size] + 12 * (index / size);
}

// Puts a midi note into the octave that starts at `low_midi`.
int into_octave(int midi, int low_midi) {
  while (midi < low_midi) midi += 12;
  while (midi >= low_midi + 12) midi -= 12;
  return midi;
}

// Levels of the stems in the mix, by ear: the tune on top, bass under it, bells as sparkle.
constexpr double lead_level = 0.34;
// The game library scales the finished mix to a fixed peak, so there these levels matter as ratios
// to one another.
constexpr double brass_level = 0.30;
constexpr double melody_bell_level = 0.13;
constexpr double arpeggio_level = 0.075;
constexpr double bass_level = 0.30;
constexpr double pad_level = 0.035;
constexpr double kick_level = 0.22;
constexpr double sleigh_level = 0.16;

}  // namespace

int bar_count(const Arrangement& arrangement) {
  return static_cast<int>(parse_melody(arrangement.melody, 0).size());
}

Signal render(const Arrangement& arrangement, int rate) {
  const auto melody = parse_melody(arrangement.melody, arrangement.transpose_semitones);
  const auto chords = parse_chords(arrangement.chords, arrangement.transpose_semitones);
  // The loop below uses one bar index for both lists, so they must be equally long.
  if (melody.size() != chords.size())
    throw std::invalid_argument(std::to_string(melody.size()) + " melody bars but " +
                                std::to_string(chords.size()) + " chord bars");
  const double beat_s = 60.0 / arrangement.tempo_bpm;
  const double bar_s = beat_s * beats_per_bar;
  // Exactly as long as the bars, so a loop keeps time; ring-out beyond the last bar is cut off by
  // mix_into.
  Signal mix(rate, bar_s * static_cast<double>(melody.size()));
  // One generator serves the whole piece, so successive shakes differ while a given seed repeats
  // the same result. Adding or reordering shakes alters the later ones.
  Noise noise(arrangement.seed);

  for (std::size_t bar = 0; bar < melody.size(); ++bar) {
    // Derived from the bar index instead of a running sum, so rounding in one bar's note lengths
    // does not drift into the next.
    const double bar_start = bar_s * static_cast<double>(bar);
    const bool doubled = arrangement.melody_bells_from_bar >= 0 &&
                         bar >= static_cast<std::size_t>(arrangement.melody_bells_from_bar);
    double at = bar_start;
    for (const Note& note : melody[bar]) {
      const double held = note.beats * beat_s;
      if (note.midi >= 0) {
        // A little air between notes, as a player breathes.
        const double sounding = std::max(0.05, held - 0.03);
        if (arrangement.melody_voice == MelodyVoice::Lead)
          mix_into(mix, lead(rate, midi_hz(note.midi), sounding), at, lead_level);
        else
          mix_into(mix, brass(rate, midi_hz(note.midi), sounding), at, brass_level);
        if (doubled) mix_into(mix, bell(rate, midi_hz(note.midi + 12)), at, melody_bell_level);
      }
      // Rests advance the time too.
      at += held;
    }

    const auto& beats = chords[bar];
    for (int beat = 0; beat < beats_per_bar; ++beat) {
      const Chord& chord = beats[static_cast<std::size_t>(beat)];
      const double beat_start = bar_start + beat * beat_s;
      // Must precede the code below, as a silent chord has no intervals for chord_tone. It skips
      // bass, pad, arpeggio and percussion for this beat.
      if (chord.root_midi < 0) continue;

      // Bass: root on 1 and 3, or wherever the chord changes; fifth when 3 keeps the chord.
      const bool changed = beat == 0 || !same_chord(chord, beats[static_cast<std::size_t>(beat - 1)]);
      if (beat % 2 == 0 || changed) {
        // A bar of plain C plays 48 on beat 0 and its fifth on beat 2, where 67 folds down to 43.
        const bool fifth = !changed && beat == 2;
        const int bass_note = into_octave(chord.root_midi + (fifth ? 7 : 0), 40);  // E2 and up
        int length_beats = 1;
        // Extends the note over an unchanged chord, to two beats at most; the bounds test has to
        // come before the array access.
        while (beat + length_beats < beats_per_bar && length_beats < 2 &&
               same_chord(beats[static_cast<std::size_t>(beat + length_beats)], chord))
          ++length_beats;
        mix_into(mix, bass(rate, midi_hz(bass_note), length_beats * beat_s - 0.04), beat_start, bass_level);
      }

      // Pad: held across every beat the chord lasts.
      if (changed) {
        int length_beats = 1;
        while (beat + length_beats < beats_per_bar &&
               same_chord(beats[static_cast<std::size_t>(beat + length_beats)], chord))
          ++length_beats;
        // Uses the first three chord tones, so a seventh is left out. Folding into 55 to 66 turns
        // C major's 60, 64, 67 into 60, 64, 55, which keeps the pad in a narrow range.
        for (int tone = 0; tone < 3; ++tone)
          mix_into(mix, pad(rate, midi_hz(into_octave(chord_tone(chord, tone), 55)), length_beats * beat_s),
                   beat_start, pad_level);
      }

      // Glockenspiel in eighths: 1 5 3 5 | 8 5 3 5 over the bar, above the tune.
      if (arrangement.broken_chord_bells) {
        // Two steps per beat, so the table needs twice beats_per_bar entries.
        static constexpr int pattern[] = {0, 2, 1, 2, 3, 2, 1, 2};
        for (int half = 0; half < 2; ++half) {
          const int step = pattern[beat * 2 + half];
          // Folds just the root and adds the interval afterwards, so the figure keeps its shape: C
          // gives 84, 91, 88, 91, 96, 91, 88, 91.
          const int tone = into_octave(chord.root_midi, 84) + (chord_tone(chord, step) - chord.root_midi);
          mix_into(mix, bell(rate, midi_hz(tone)), beat_start + half * beat_s / 2, arpeggio_level);
        }
      }

      switch (arrangement.percussion) {
        case Percussion::None:
          break;
        case Percussion::SleighEveryBeat:
          if (beat % 2 == 0) mix_into(mix, soft_kick(rate), beat_start, kick_level);
          // Beats 2 and 4 get the full 0.16; beats 1 and 3, shared with the kick, get 0.096, and
          // the half-beats 0.064.
          mix_into(mix, sleigh_bells(rate, noise, beat_s * 0.3, 5), beat_start, sleigh_level * (beat % 2 ? 1.0 : 0.6));
          mix_into(mix, sleigh_bells(rate, noise, beat_s * 0.2, 3), beat_start + beat_s / 2, sleigh_level * 0.4);
          break;
        case Percussion::SleighBackbeat:
          if (beat % 2 == 0) mix_into(mix, soft_kick(rate), beat_start, kick_level);
          else mix_into(mix, sleigh_bells(rate, noise, beat_s * 0.35, 6), beat_start, sleigh_level);
          break;
      }
    }
  }
  // Starts and ends at zero: the game plays it again right after its end.
  fade_edges(mix, 0.003, 0.06);
  // The stems are summed without a limit, so the caller has to scale the result before quantising.
  return mix;
}

}  // namespace frost::sounds
