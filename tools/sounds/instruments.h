// instruments.h: the voices of our arrangements, each rendering one note as a Signal.
#pragma once

#include "tools/sounds/synth.h"

namespace frost::sounds {

// `held_s` is how long the note is held; each voice adds its own ring-out after that.

// Soft flute-like melody voice: few harmonics, gentle attack, a little late vibrato.
Signal lead(int rate, double hz, double held_s);
// Glockenspiel: inharmonic partials with fast-dying upper ones.
Signal bell(int rate, double hz);
// Plucked bass: warm, decays while held.
Signal bass(int rate, double hz, double held_s);
// Brass-like FM voice whose brightness follows its loudness, for fanfares.
Signal brass(int rate, double hz, double held_s);
// Quiet sustained chord tone behind the melody.
Signal pad(int rate, double hz, double held_s);
// A shake of sleigh bells: a cluster of tiny metallic jingles over some bright hiss.
Signal sleigh_bells(int rate, Noise& noise, double length_s, int jingles);
// Soft low drum.
Signal soft_kick(int rate);

}  // namespace frost::sounds
