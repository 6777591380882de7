// game_clock_modes.h: the game clock's intervals. TimerSpel's interval is the game's mode as
// well as its pace: other handlers test it to tell whether a game runs or a piece drops fast.
#pragma once

namespace frost {

// No game runs: the pause key is refused, and the screens treat the clock as off.
inline constexpr int kNoGameInterval = 1000;
// Down held the piece to this pace; Up, the landing or the next spawn end it.
inline constexpr int kFastDropInterval = 51;
// Snowballs fall at least this often, whatever the level's pace.
inline constexpr int kBonusInterval = 150;
// The fall interval of a new game's first level, and how it shrinks per cleared row down to
// the fastest pace the game reaches.
inline constexpr int kNewGameFallInterval = 350;
inline constexpr int kFallIntervalStep = 10;
inline constexpr int kFastestFallInterval = 40;

}  // namespace frost
