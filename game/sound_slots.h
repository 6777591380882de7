// sound_slots.h: the sound library's slots by what the game plays in them. Slot N is the
// library's N-th sound; 5 and 6 are in the library but no event of the game cues them.
#pragma once

namespace frost {

enum class SoundSlot : int {
  BonusArrives = 0,   // a bonus piece appears (followed by PieceLands)
  RowCleared = 1,     // each full row (followed by PieceLands)
  GameStart = 2,      // a new game starts; never stopped
  PieceLands = 3,     // a piece locks; also after BonusArrives and RowCleared
  BonusHit = 4,       // a snowball strikes the block beneath it
  Move = 7,           // one column sideways, and the start of a fast drop
  Turn = 8,           // a rotation, the end of a fast drop, a result that misses the table
  GameMusic = 9,      // the music of a running game, switched by the music switch
  GameOverTune = 10,  // the top-out
  IntroMusic = 11,    // the intro's music, kept going by being cued again and again
  NewHighScore = 12,  // a result that enters the table
};

}  // namespace frost
