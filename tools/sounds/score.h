// score.h: a melody with a chord per beat, rendered by our instruments into one Signal.
#pragma once

#include <string_view>
#include <vector>

#include "tools/sounds/synth.h"

namespace frost::sounds {

enum class MelodyVoice { Lead, Brass };
enum class Percussion {
  None,
  SleighEveryBeat,  // sleigh bells on each beat, kick on 1 and 3
  SleighBackbeat,   // kick on 1 and 3, sleigh bells on 2 and 4
};

// Written the way one reads a lead sheet, one bar between each pair of '|':
//   melody: "G5:1.5 F5:0.5 E5 D5 | C5:3 R |" (pitch:beats, ':1' may be left out, R rests,
//           beats may be a fraction such as 1/3)
//   chords: "C | C G7 | Am Am D7 D7 | C C C - |" (one symbol fills the bar, two fill half
//           bars, four are one per beat; '-' is silence for bass, pad and percussion)
// A bar whose notes do not add up to four beats is a transcription mistake and throws.
struct Arrangement {
  double tempo_bpm = 120;
  int transpose_semitones = 0;
  std::string_view melody;
  std::string_view chords;
  MelodyVoice melody_voice = MelodyVoice::Lead;
  bool broken_chord_bells = true;   // glockenspiel arpeggio in eighths, two octaves up
  int melody_bells_from_bar = -1;   // from this bar (0-based) the glockenspiel doubles the tune
  Percussion percussion = Percussion::None;
  uint32_t seed = 1;
};

inline constexpr int beats_per_bar = 4;

Signal render(const Arrangement& arrangement, int rate);
int bar_count(const Arrangement& arrangement);

}  // namespace frost::sounds
