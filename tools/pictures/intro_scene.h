// intro_scene.h: the full-window scene (window background, intro screen, theme pictures).
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "frost_texture.h"
#include "ornaments.h"

namespace frost::pictures {

inline constexpr int scene_width = 1280;
inline constexpr int scene_height = 768;

// Everything that changes between the game's own look and a theme's colour mood.
struct SceneMood {
  FrostStyle frost;
  GiftStyle gift;
  Rgb bauble_colours[3];
  double feather_opacity;
};

SceneMood amber_mood();

struct ThemeMood {
  std::string file_name;
  SceneMood mood;
};

// Night blue, mint, rose, silver, forest and candlelight, in file-name order.
std::vector<ThemeMood> theme_moods();

struct IntroPictures {
  Canvas window_background;  // the title "Frostvale" at the top right
  Canvas intro_screen;       // "Press Key" and the key legend instead of the title
};

// Both are cut from one scene, so they agree on every pixel the lettering leaves alone.
IntroPictures draw_intro_pictures();

// The intro screen in another colour mood.
Canvas draw_theme_picture(const SceneMood& mood, std::uint32_t seed);

}  // namespace frost::pictures
