// launcher_icon.h: the program's icon for desktop menus, drawn anew at each theme size.
#pragma once

#include <array>

#include "canvas.h"

namespace frost::pictures {

// The sizes a desktop theme asks for, smallest first.
inline constexpr std::array<int, 4> launcher_icon_sizes = {32, 64, 128, 256};

// The window icon's design at `size` pixels: the pixel-placed icon itself at 32, and above
// that the same four blocks and arrow drawn as shapes, so no size is an enlarged copy.
Canvas draw_launcher_icon(int size);

}  // namespace frost::pictures
