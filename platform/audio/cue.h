// cue.h: the three cues a sound slot receives, and a hook that sees every one of them.
#pragma once

#include <functional>

namespace frost {

enum class Cue { Play, Restart, Stop };

// Called before the player carries the cue out, in the order the game issued them; lets
// game tests check which slot got which cue without listening.
using CueObserver = std::function<void(int slot, Cue cue)>;

inline const char* cue_name(Cue cue) {
  switch (cue) {
    case Cue::Play: return "Play";
    case Cue::Restart: return "Restart";
    case Cue::Stop: return "Stop";
  }
  return "?";
}

}  // namespace frost
