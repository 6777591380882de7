// panel_pictures.h: the backgrounds of the playfield, information, bonus and high-score panels.
#pragma once

#include "canvas.h"

namespace frost::pictures {

Canvas draw_playfield_background();  // imggameback, 440 x 560
Canvas draw_score_panel();           // Imagescore, 300 x 600
Canvas draw_bonus_banner();          // imgcloudbonus, 300 x 217
Canvas draw_highscore_background();  // Imagehighscore, 440 x 560

}  // namespace frost::pictures
