// surface_drawing.cpp: flat shapes from SDL_FillRect spans, which SDL clips for us.
#include "platform/sdl/surface_drawing.h"

#include <algorithm>
#include <cmath>

namespace frost {
namespace {

// Draws solid rectangles, bevelled edges, dotted outlines, discs and crosses on an SDL surface.
// Each shape converts its colours once to the target's pixel format, then breaks itself into small
// rectangles that go through one helper to SDL_FillRect. The bevels are one-pixel frames nested
// inside each other. Nothing is kept between calls.
Uint32 mapped(const SDL_Surface* target, TColor color) {
  return SDL_MapRGB(target->format, red_of(color), green_of(color), blue_of(color));
}

// Callers rely on non-positive sizes being skipped: a frame one pixel wide asks for a top run of
// width 0.
void span(SDL_Surface* target, int x, int y, int w, int h, Uint32 pixel) {
  if (w <= 0 || h <= 0) return;
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(target, &r, pixel);
}

}  // namespace

void fill_rect(SDL_Surface* target, const TRect& r, TColor color) {
  if (r.empty()) return;
  span(target, r.left, r.top, r.width, r.height, mapped(target, color));
}

void draw_frame(SDL_Surface* target, const TRect& r, TColor top_left, TColor bottom_right) {
  if (r.empty()) return;
  const Uint32 light = mapped(target, top_left), dark = mapped(target, bottom_right);
  span(target, r.left, r.top, r.width - 1, 1, light);
  span(target, r.left, r.top + 1, 1, r.height - 2, light);
  // The dark runs take the top-right and bottom-left corners, since the light ones stop short of
  // them. A 4 by 3 frame gets 4 light and 6 dark pixels, none painted twice.
  span(target, r.left, r.bottom() - 1, r.width, 1, dark);
  span(target, r.right() - 1, r.top, 1, r.height - 1, dark);
}

void draw_raised_edge(SDL_Surface* target, const TRect& r) {
  draw_frame(target, r, clBtnHighlight, clBtnShadow);
}

void draw_button_edge(SDL_Surface* target, const TRect& r) {
  draw_frame(target, r, clBtnHighlight, clBlack);
  draw_frame(target, {r.left + 1, r.top + 1, r.width - 2, r.height - 2}, clBtnFace, clBtnShadow);
}

void draw_sunken_edge(SDL_Surface* target, const TRect& r) {
  draw_frame(target, r, clBtnShadow, clBtnHighlight);
  draw_frame(target, {r.left + 1, r.top + 1, r.width - 2, r.height - 2}, clBlack, clBtnFace);
}

void draw_focus_rect(SDL_Surface* target, const TRect& r, TColor color) {
  if (r.empty()) return;
  const Uint32 pixel = mapped(target, color);
  for (int x = r.left; x < r.right(); x += 2) {
    span(target, x, r.top, 1, 1, pixel);
    span(target, x, r.bottom() - 1, 1, 1, pixel);
  }
  for (int y = r.top; y < r.bottom(); y += 2) {
    span(target, r.left, y, 1, 1, pixel);
    span(target, r.right() - 1, y, 1, 1, pixel);
  }
}

void fill_disc(SDL_Surface* target, const TRect& r, TColor color) {
  if (r.empty()) return;
  const Uint32 pixel = mapped(target, color);
  const double cx = r.left + r.width / 2.0, cy = r.top + r.height / 2.0;
  const double rx = r.width / 2.0, ry = r.height / 2.0;
  for (int y = r.top; y < r.bottom(); ++y) {
    // Measured at the row's centre, as a fraction of the vertical radius. A 4 by 4 disc has dy =
    // -0.75 in its first row, so half is about 1.32 and the run covers x 1 to 2; its rows are 2,
    // 4, 4 and 2 pixels wide.
    const double dy = (y + 0.5 - cy) / ry;
    if (std::abs(dy) > 1.0) continue;
    const double half = rx * std::sqrt(1.0 - dy * dy);
    const int left = static_cast<int>(std::lround(cx - half));
    const int right = static_cast<int>(std::lround(cx + half));
    span(target, left, y, right - left, 1, pixel);
  }
}

void draw_cross(SDL_Surface* target, const TRect& r, int pen, TColor color) {
  if (r.empty()) return;
  const Uint32 pixel = mapped(target, color);
  // Stepping along the longer side leaves no gaps in either diagonal.
  const int steps = std::max(r.width, r.height);
  for (int i = 0; i < steps; ++i) {
    // The last step lands on width - pen, keeping the pen square inside r if pen fits: width 10
    // and pen 2 end at offset 8. The max avoids dividing by zero for a single step.
    const int x = r.left + i * (r.width - pen) / std::max(1, steps - 1);
    const int y = r.top + i * (r.height - pen) / std::max(1, steps - 1);
    const int mirrored = r.right() - pen - (x - r.left);
    span(target, x, y, pen, pen, pixel);
    span(target, mirrored, y, pen, pen, pixel);
  }
}

}  // namespace frost
