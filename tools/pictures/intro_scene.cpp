// intro_scene.cpp: the frosted scene with its gift, garland, title and key legend.
#include "intro_scene.h"

#include <numbers>

#include "lettering.h"
#include "random_stream.h"
#include "tone.h"

namespace frost::pictures {
namespace {

// Paints a full-window winter scene and puts lettering on top of it. draw_ground builds the
// picture without words from a colour mood and a seed, and the public functions then add a title
// or a key legend. draw_intro_pictures derives two canvases from one ground and gives both the
// same tone shift, while draw_theme_picture paints a new ground for each mood and leaves its tones
// as drawn. The seeds handed down are offsets from one base number.
constexpr Rgb window_background_average = hex(0xDEA074);
constexpr std::uint32_t scene_seed = 1224;

// The garland hangs in swags between nails along the bottom edge.
constexpr double nail_y = 700;
// The first and last nails lie outside the 1280-pixel-wide scene, so the outer swags run off both
// edges instead of ending in view. Six nails make five swags.
constexpr double nail_xs[] = {-60, 250, 560, 870, 1180, 1490};
constexpr double swag_sag = 38;

void draw_garland(cairo_t* context, const SceneMood& mood, std::uint32_t seed) {
  RandomStream random(seed);
  const int swags = static_cast<int>(std::size(nail_xs)) - 1;
  for (int i = 0; i < swags; ++i)
    draw_fir_swag(context, nail_xs[i], nail_y, nail_xs[i + 1], nail_y, swag_sag, 34,
                  seed + static_cast<std::uint32_t>(i));
  // A bauble under the low point of every swag, holly on every nail.
  for (int i = 0; i < swags; ++i) {
    // The first swag hangs between -60 and 250, so its low point is x 95, y 700 + 38 = 738. All
    // three baubles are placed relative to that point.
    const double low_x = (nail_xs[i] + nail_xs[i + 1]) / 2;
    const double low_y = nail_y + swag_sag;
    // The colour index moves on by one per bauble and per swag: swag 0 takes 0, 1, 2 and swag 1
    // takes 1, 2, 0. A swag thus uses each of the three colours once.
    draw_bauble(context, low_x, low_y + 16, 15, mood.bauble_colours[i % 3], low_y);
    draw_bauble(context, low_x - 78, low_y + 4, 10, mood.bauble_colours[(i + 1) % 3],
                low_y - 10);
    draw_bauble(context, low_x + 84, low_y + 2, 11, mood.bauble_colours[(i + 2) % 3],
                low_y - 12);
  }
  // Skips both end nails, which are off the scene. The holly seeds run from seed + 101 to seed +
  // 104, clear of the swags' seed + 0 to seed + 4.
  for (int i = 1; i < swags; ++i)
    draw_holly(context, nail_xs[i], nail_y - 4, 0.85, random.between(-0.3, 0.3),
               seed + 100 + static_cast<std::uint32_t>(i));
}

void draw_twinkles(cairo_t* context, std::uint32_t seed) {
  RandomStream random(seed);
  for (int i = 0; i < 46; ++i) {
    const double x = random.unit() * scene_width;
    // Keeps the centres above y 660, at least 40 pixels clear of the nail line.
    const double y = random.unit() * 660;
    const bool gold = random.unit() < 0.5;
    draw_twinkle(context, x, y, random.between(3, 9), gold ? hex(0xFFE38A) : hex(0xFFFFFF),
                 random.between(0.45, 0.85));
  }
}

// Layers go on from back to front, so the order of the calls decides what covers what. The gift's
// box spans y 545 to 735 and so crosses the nail line at 700; it comes after the garland to stand
// in front of it.
Canvas draw_ground(const SceneMood& mood, std::uint32_t seed) {
  Canvas scene(scene_width, scene_height);
  const Box everything{0, 0, scene_width, scene_height};
  paint_frost(scene, everything, mood.frost, seed);
  paint_frost_feathers(scene, everything, 44, mood.feather_opacity, seed + 1);
  CairoContext context = scene.draw();
  draw_twinkles(context.get(), seed + 2);
  draw_garland(context.get(), mood, seed + 3);
  draw_gift(context.get(), {975, 545, 240, 190}, mood.gift, seed + 4);
  return scene;
}

// During a game the playfield covers the scene from y 104 down, so the title (which has
// no descenders) keeps its baseline above that.
void draw_title(Canvas& scene) {
  CairoContext context = scene.draw();
  draw_lettering(context.get(), "Frostvale", heading_font(108), red_ink(), 1246, 94, Align::right,
                 scene_seed + 10);
}

void draw_legend(Canvas& scene, std::uint32_t seed) {
  CairoContext context = scene.draw();
  cairo_t* cr = context.get();
  draw_lettering(cr, "Press Key", heading_font(104), red_ink(), 1240, 124, Align::right, seed);
  struct Entry {
    const char* key;
    const char* words;
  };
  const Entry entries[] = {{"F1", "New Game"}, {"F2", "Highscore"}, {"Esc", "Exit"}};
  const Font key_font = heading_font(78);
  double baseline = 200;
  for (const Entry& entry : entries) {
    const double after_key = draw_lettering(cr, entry.key, key_font, yellow_ink(), 64, baseline,
                                            Align::left, seed + 1);
    // Words start 28 pixels after the key's own end, so they follow the width of "F1" or "Esc".
    // Adding the baseline (200, 308, 416) to the seed gives each row different stars; the keys can
    // share one seed because yellow ink is not studded.
    draw_lettering(cr, entry.words, key_font, red_ink(), after_key + 28, baseline, Align::left,
                   seed + 2 + static_cast<std::uint32_t>(baseline));
    baseline += 108;
  }
  // The small title line at the bottom edge, between two little stars.
  const Font small{"URW Bookman", 19, CAIRO_FONT_WEIGHT_BOLD, CAIRO_FONT_SLANT_ITALIC};
  const double line_y = 761;
  const double centre = 563;
  // Half the measured width puts each star 14 pixels beyond its end of the centred text, whatever
  // the font's metrics.
  const double half = text_advance(cr, small, "Frostvale") / 2;
  draw_plain_text(cr, "Frostvale", small, hex(0xC0101A), centre, line_y, Align::centre);
  for (double side : {-1.0, 1.0}) {
    star_path(cr, centre + side * (half + 14), line_y - 6, 6, 2.6, 5, 0);
    set_source(cr, hex(0xC0101A));
    cairo_fill(cr);
  }
}

}  // namespace

// The values are positional: frost style, gift style, three bauble colours, feather opacity.
// Reordering fields in those structs changes their meaning here.
SceneMood amber_mood() {
  return {{hex(0xFFF0D4), hex(0xF0B788), hex(0xD87F48), hex(0xC47334), 1.0, 1.0},
          {hex(0xD0141A), hex(0xE8B43A), hex(0xF6D878)},
          {hex(0xD81820), hex(0x2E8A3A), hex(0xE0A82E)},
          0.3};
}

// The order matters beyond the file names: the picture tool hands out seeds from 2000 upward in
// list order, so Intro2 gets 2000 and Intro9 gets 2005. Inserting an entry in the middle changes
// the seeds, and with them the random details, of those after it.
std::vector<ThemeMood> theme_moods() {
  const Rgb red = hex(0xD81820);
  const Rgb gold = hex(0xE8B43A);
  const Rgb silver = hex(0xC8CCD6);
  return {
      {"Intro2.bmp",
       {{hex(0xD2DDF4), hex(0x7E98D2), hex(0x2E4590), hex(0x16225C), 1.0, 1.6},
        {hex(0xC0141C), silver, hex(0xE8ECF6)},
        {red, silver, hex(0x2A5FC8)},
        0.45}},
      {"Intro5.bmp",
       {{hex(0xF0FCF6), hex(0xBEE8D4), hex(0x72C4A2), hex(0x4A9E80), 1.0, 1.0},
        {red, gold, hex(0xF6D878)},
        {red, hex(0x2E8A3A), gold},
        0.4}},
      {"Intro6.bmp",
       {{hex(0xFFF0F3), hex(0xF4C0CE), hex(0xDC8AA4), hex(0xB85E80), 1.0, 1.0},
        {hex(0xC8143C), gold, hex(0xFFD0DC)},
        {hex(0xC8143C), gold, hex(0xF2F2F6)},
        0.4}},
      {"Intro7.bmp",
       {{hex(0xF8F9FB), hex(0xD8DCE4), hex(0xA6ADBC), hex(0x7E8698), 1.0, 1.2},
        {red, silver, hex(0xF0F2F8)},
        {red, silver, hex(0x3A6AC0)},
        0.5}},
      {"Intro8.bmp",
       {{hex(0xE6F2D8), hex(0x9CC48A), hex(0x3E7A44), hex(0x1E4A26), 1.0, 1.0},
        {red, gold, hex(0xF6D878)},
        {red, gold, hex(0xF2F2F6)},
        0.35}},
      {"Intro9.bmp",
       {{hex(0xFFEFC4), hex(0xF4BC66), hex(0xB86A26), hex(0x5E2A10), 1.0, 1.4},
        {hex(0x9A0E18), gold, hex(0xF6D878)},
        {hex(0xB01018), gold, hex(0xF6E2A0)},
        0.25}},
  };
}

IntroPictures draw_intro_pictures() {
  const Canvas ground = draw_ground(amber_mood(), scene_seed);
  Canvas window_background = ground;
  draw_title(window_background);
  // Measured after the title is drawn, so the title's pixels count towards the average.
  const Rgb shift = tone_shift_towards(window_background, window_background_average);
  apply_tone_shift(window_background, shift);

  Canvas intro_screen = ground;
  // Reuses the shift measured on the other picture; measuring this one separately could make the
  // two backgrounds differ. The legend is drawn afterwards, so its inks keep their exact colours.
  apply_tone_shift(intro_screen, shift);
  draw_legend(intro_screen, scene_seed + 20);
  return {std::move(window_background), std::move(intro_screen)};
}

Canvas draw_theme_picture(const SceneMood& mood, std::uint32_t seed) {
  Canvas picture = draw_ground(mood, seed);
  draw_legend(picture, seed + 20);
  return picture;
}

}  // namespace frost::pictures
