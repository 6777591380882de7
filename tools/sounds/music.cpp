// music.cpp: lead sheets of the tunes. Melodies are written in C and moved by transposition.
#include "tools/sounds/music.h"

#include <string>

namespace frost::sounds {

// Describes the tunes as data: tempo, melody and chord text, voice, percussion and noise seed,
// which render later turns into samples. Nothing is parsed here, so a bar with the wrong number of
// beats, or melody and chords of different length, throws only at rendering. The text is held as
// string views and must outlive the returned Arrangement, which literals and static strings do.
Arrangement intro_music() {
  Arrangement a;
  a.tempo_bpm = 150;  // 32 bars: 51.2 s
  a.melody =
      // verse
      "G5 E5 D5 C5 | G4:3 G4:1/2 G4:1/2 | G5 E5 D5 C5 | A4:4 |"
      "A4 F5 E5 D5 | B4:4 | G5 G5 F5 D5 | E5:4 |"
      "G5 E5 D5 C5 | G4:4 | G5 E5 D5 C5 | A4:4 |"
      "A4 F5 E5 D5 | G5 G5 G5 G5 | A5 G5 F5 D5 | C5:3 R |"
      // chorus
      "E5 E5 E5:2 | E5 E5 E5:2 | E5 G5 C5:1.5 D5:0.5 | E5:4 |"
      "F5 F5 F5:1.5 F5:0.5 | F5 E5 E5 E5:0.5 E5:0.5 | E5 D5 D5 E5 | D5:2 G5:2 |"
      "E5 E5 E5:2 | E5 E5 E5:2 | E5 G5 C5:1.5 D5:0.5 | E5:4 |"
      "F5 F5 F5:1.5 F5:0.5 | F5 E5 E5 E5:0.5 E5:0.5 | G5 G5 F5 D5 | C5:3 R |";
  a.chords =
      "C | C | C | F | F | G | G7 | C |"
      "C | C | C | F | F | G | G7 | C |"
      "C | C | C | C | F | C | D7 | G7 |"
      "C | C | C | C | F | C | G7 | C C C - |";
  // Counted from 0, so the bells join at the seventeenth bar, where the chorus starts.
  a.melody_bells_from_bar = 16;
  a.percussion = Percussion::SleighEveryBeat;
  a.seed = 11;
  return a;
}

Arrangement game_music() {
  Arrangement a;
  a.tempo_bpm = 138;  // 32 bars: 55.7 s
  a.transpose_semitones = -7;  // down to F: warmer, and unlike the intro
  // Holds 15 bars; the sixteenth is appended for each pass, so the first can end on a held note
  // and the second on a rest before the loop restarts.
  constexpr const char* verse =
      "G5:1.5 F5:0.5 E5 D5 | C5 D5 E5 C5 | D5:1/2 E5:1/2 F5:1/2 D5:1/2 E5:1.5 D5:0.5 | C5 B4 C5:2 |"
      "G5:1.5 F5:0.5 E5 D5 | C5 D5 E5 C5 | D5:1/2 E5:1/2 F5:1/2 D5:1/2 E5:1.5 D5:0.5 | C5 B4 C5:2 |"
      "D5:1.5 E5:0.5 F5 D5 | E5:1.5 F5:0.5 G5 D5 | E5:1/2 F#5:1/2 G5 A5:1/2 B5:1/2 C6 | B5 A5 G5:2 |"
      "G5:1.5 F5:0.5 E5 D5 | C5 D5 E5 C5 | A5:1/2 A5:1/2 A5:1/2 A5:1/2 G5:1.5 F5:0.5 |";
  // Static because the Arrangement keeps just a view; a local string would be destroyed on return.
  static const std::string melody = std::string(verse) + "E5 D5 C5:2 |" + verse + "E5 D5 C5 R |";
  a.melody = melody;
  constexpr const char* verse_chords =
      "C C C G | C G C C | G7 G7 C C | C G C C |"
      "C C C G | C G C C | G7 G7 C C | C G C C |"
      "G7 | C C G G | Am Am D7 D7 | G D7 G G |"
      "C C C G | C G C C | F F G7 G7 |";
  static const std::string chords = std::string(verse_chords) + "C G C C |" + verse_chords + "C G C - |";
  a.chords = chords;
  a.melody_bells_from_bar = 16;
  a.percussion = Percussion::SleighBackbeat;
  a.seed = 9;
  return a;
}

Arrangement game_start_jingle() {
  Arrangement a;
  a.tempo_bpm = 160;
  a.melody = "G4:1/2 C5:1/2 E5:1/2 G5:1/2 E5:1/2 G5:1/2 C6 | C6:2 R:2 |";
  // The empty half bar gives the last notes 0.75 s to ring, since the mix ends with the last bar.
  a.chords = "C | C C - - |";
  a.broken_chord_bells = false;
  a.melody_bells_from_bar = 0;
  a.percussion = Percussion::SleighEveryBeat;
  a.seed = 2;
  return a;
}

Arrangement game_over_phrase() {
  Arrangement a;
  a.tempo_bpm = 108;
  a.melody = "E5 C5 A4 G#4 | A4:3 R |";
  a.chords = "Am Am F E | Am Am Am - |";
  a.broken_chord_bells = false;
  a.melody_bells_from_bar = 0;
  a.seed = 10;
  return a;
}

Arrangement high_score_fanfare() {
  Arrangement a;
  a.tempo_bpm = 132;
  // The three thirds fill one beat: 1 + 1.5 + 0.5 + 0.5 + 0.5 = 4.
  a.melody = "G4:1/3 G4:1/3 G4:1/3 C5:1.5 E5:0.5 G5:0.5 E5:0.5 | C6:3 R |";
  a.chords = "C | C C C - |";
  a.melody_voice = MelodyVoice::Brass;
  a.broken_chord_bells = false;
  a.melody_bells_from_bar = 0;
  a.percussion = Percussion::SleighEveryBeat;
  a.seed = 12;
  return a;
}

}  // namespace frost::sounds
