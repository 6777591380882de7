// effects.h: the short game sounds and the three stored sounds of the window definition.
#pragma once

#include "tools/sounds/synth.h"

namespace frost::sounds {

Signal bonus_arrives(int rate);    // slot 0: sleigh bells shaken
Signal row_cleared(int rate);      // slot 1: bright rising chime
Signal piece_lands(int rate);      // slot 3: soft thud
Signal bonus_block_hits(int rate); // slot 4: snowball puff
Signal quiet(int rate);            // slots 5 and 6: never cued, present and silent
Signal move_click(int rate);       // slot 7: short click
Signal turn_tick(int rate);        // slot 8: short tick

// Stored sounds with the exact lengths the window definition gives them (in frames).
Signal tank_hit(int rate, std::size_t frames);   // "Tankhitr": a heavy metallic knock
Signal chime_pair(int rate, std::size_t frames); // "Mil1": two quick chime notes
// "Whoosh2": a rush of air crossing from left to right; returns the left and right sides.
struct StereoSignal {
  Signal left, right;
};
StereoSignal whoosh(int rate, std::size_t frames);

}  // namespace frost::sounds
