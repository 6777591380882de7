// key_caps.h: little keyboard keys for the legends ("Esc", "Enter" and the arrows).
#pragma once

#include <cairo.h>

#include "shapes.h"

namespace frost::pictures {

enum class KeyLabel { up, down, left, right, escape, enter };

void draw_key_cap(cairo_t* context, Box key, KeyLabel label);

}  // namespace frost::pictures
