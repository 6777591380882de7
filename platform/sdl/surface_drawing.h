// surface_drawing.h: the few flat shapes the controls are made of: fills, edges, focus dots.
#pragma once

#include <SDL.h>

#include "platform/widgets/color.h"
#include "platform/widgets/geometry.h"

namespace frost {

inline SDL_Rect to_sdl(const TRect& r) { return {r.left, r.top, r.width, r.height}; }
inline TRect from_sdl(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

// All of these draw inside the target's clip rectangle only.
void fill_rect(SDL_Surface* target, const TRect& r, TColor color);
// A one-pixel frame just inside r: top and left in one colour, bottom and right in another.
void draw_frame(SDL_Surface* target, const TRect& r, TColor top_left, TColor bottom_right);
// The platform's one-pixel raised edge of a panel.
void draw_raised_edge(SDL_Surface* target, const TRect& r);
// The two-pixel edges of a push button (raised) and of an edit or list field (sunken).
void draw_button_edge(SDL_Surface* target, const TRect& r);
void draw_sunken_edge(SDL_Surface* target, const TRect& r);
// A dotted rectangle: every other pixel of the frame.
void draw_focus_rect(SDL_Surface* target, const TRect& r, TColor color);
// A filled disc inside r, and a cross of two diagonals with the given pen width.
void fill_disc(SDL_Surface* target, const TRect& r, TColor color);
void draw_cross(SDL_Surface* target, const TRect& r, int pen, TColor color);

}  // namespace frost
