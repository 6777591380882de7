// geometry.h: rectangles and points in pixels, as the widget layer measures them.
#pragma once

#include <algorithm>

namespace frost {

// Plain value types for pixel arithmetic. A rectangle stores a corner and a size; the tests and
// combinations derive its far edges, compare those, and turn the result back into a size.
struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Half-open on the right and bottom: a rect {0, 0, 20, 20} covers pixels 0..19.
struct TRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(TPoint p) const {
    return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
  }
  // An empty rectangle counts as contained wherever it lies, while intersects() is false for it.
  bool contains(const TRect& r) const {
    return r.empty() || (r.left >= left && r.top >= top && r.right() <= right() &&
                         r.bottom() <= bottom());
  }
  bool intersects(const TRect& r) const {
    return !empty() && !r.empty() && r.left < right() && left < r.right() && r.top < bottom() &&
           top < r.bottom();
  }
  TRect intersection(const TRect& r) const {
    const int l = std::max(left, r.left), t = std::max(top, r.top);
    const int rr = std::min(right(), r.right()), b = std::min(bottom(), r.bottom());
    // Rectangles that only touch share no pixel: {0, 0, 20, 20} and {20, 0, 5, 5} give l = rr =
    // 20, hence the empty result.
    if (rr <= l || b <= t) return {};
    return {l, t, rr - l, b - t};
  }
  TRect united(const TRect& r) const {
    // Skipping empty operands lets a default TRect seed a running union; otherwise its corner
    // would drag the result to 0, 0.
    if (empty()) return r;
    if (r.empty()) return *this;
    const int l = std::min(left, r.left), t = std::min(top, r.top);
    return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
  }
  TRect offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace frost
