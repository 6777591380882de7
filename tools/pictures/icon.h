// icon.h: the window's and the program's icon.
#pragma once

#include "canvas.h"

namespace frost::pictures {

inline constexpr int icon_size = 32;

// Four dark-red blocks with softened corners on black, the top-right one bright red with
// a white double arrow; only colours of the classic 16-colour palette.
Canvas draw_icon();

}  // namespace frost::pictures
