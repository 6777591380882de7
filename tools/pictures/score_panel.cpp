// score_panel.cpp: the information panel: next-piece box, score and level bars, help legend.
#include "key_caps.h"
#include "lettering.h"
#include "frost_texture.h"
#include "panel_pictures.h"
#include "panel_textures.h"
#include "tiles.h"
#include "tone.h"

namespace frost::pictures {
namespace {

// Builds the 300 by 600 information panel in layers, each painted over the last: frost ground,
// wood and speckled boxes, headings, then the legend of keys and tiles. The tone shift comes at
// the end because it measures the finished picture, so anything drawn after it would escape the
// correction and move the average.
constexpr int width = 300;
constexpr int height = 600;
constexpr Rgb average = hex(0xDBAC80);

// The areas other controls sit on: the preview blocks over the box, the score and
// level labels over the bars.
constexpr Box next_piece_box{20, 43, 260, 175};
// Both bars span x 40 to 260, so their middle is 150, the x the headings are centred on.
constexpr Box score_bar{40, 258, 220, 48};
constexpr Box level_bar{40, 346, 220, 53};

constexpr Rgb legend_ink = hex(0x6A1008);

// Pastes the tiles before opening a cairo context, so direct pixel writes and cairo drawing do not
// interleave on one picture.
void legend(Canvas& picture) {
  struct TileRow {
    Canvas tile;
    const char* text;
  };
  const TileRow rows[] = {
      {draw_marker_tile(MarkerTile::gold), "=500 points"},
      {draw_piece_tile(0), "=Drop, remove"},
      {draw_marker_tile(MarkerTile::chequer), "=Remove row"},
      {draw_marker_tile(MarkerTile::stone), "=Block drop"},
      {draw_marker_tile(MarkerTile::sideways), "=Block cloud Left Right"},
      {draw_marker_tile(MarkerTile::upright), "=Block cloud Up Down"},
  };
  const Font text_font = caption_font(14);
  constexpr int first_tile_y = 468;
  // Six rows just fit: the last tile starts at 468 + 5 * 22 = 578 and ends at 598, so a seventh
  // would start at the bottom edge, 600.
  constexpr int tile_pitch = 22;
  for (int i = 0; i < 6; ++i) paint_keyed(picture, rows[i].tile, 14, first_tile_y + i * tile_pitch);

  CairoContext context = picture.draw();
  cairo_t* cr = context.get();
  draw_lettering(cr, "Help", heading_font(27), red_ink(), width / 2.0, 427, Align::centre, 404);
  draw_plain_text(cr, "Use keys:", text_font, legend_ink, 14, 444, Align::left);
  // The caps form an inverted T with 2 pixels between the rows and 1 between neighbours.
  draw_key_cap(cr, {119, 430, 18, 16}, KeyLabel::up);
  draw_key_cap(cr, {100, 448, 18, 16}, KeyLabel::left);
  draw_key_cap(cr, {119, 448, 18, 16}, KeyLabel::down);
  draw_key_cap(cr, {138, 448, 18, 16}, KeyLabel::right);
  draw_plain_text(cr, "=Move", text_font, legend_ink, 161, 461, Align::left);
  draw_key_cap(cr, {206, 448, 28, 16}, KeyLabel::escape);
  draw_plain_text(cr, "=Exit", text_font, legend_ink, 238, 461, Align::left);
  // This count and the one in the tile loop must both match the entries in rows.
  for (int i = 0; i < 6; ++i)
    draw_plain_text(cr, rows[i].text, text_font, legend_ink, 40, first_tile_y + i * tile_pitch + 15,
                    Align::left);
}

}  // namespace

Canvas draw_score_panel() {
  Canvas picture(width, height);
  paint_frost(picture, {0, 0, width, height},
              {hex(0xFDF2D6), hex(0xEFD8B8), hex(0xD9BD96), hex(0xC5A780), 0.8, 1.0}, 300);
  paint_frost_feathers(picture, {0, 0, width, height}, 10, 0.25, 301);
  paint_wood(picture, next_piece_box, hex(0xF29A48), hex(0xB85A1C), 20, 302);
  paint_speckles(picture, score_bar, hex(0xEEDDBC), 303);
  paint_wood(picture, level_bar, hex(0xE8A050), hex(0xA85A20), 20, 305);
  {
    // The inner scope closes this context before legend writes pixels and opens its own.
    CairoContext context = picture.draw();
    cairo_t* cr = context.get();
    draw_lettering(cr, "Next Piece", heading_font(33), red_ink(), width / 2.0, 36, Align::centre,
                   310);
    draw_lettering(cr, "Score", heading_font(33), red_ink(), width / 2.0, 250, Align::centre, 311);
    draw_lettering(cr, "Level", heading_font(33), red_ink(), width / 2.0, 339, Align::centre, 312);
  }
  legend(picture);
  apply_tone_shift(picture, tone_shift_towards(picture, average));
  return picture;
}

}  // namespace frost::pictures
