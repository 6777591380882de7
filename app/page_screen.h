// page_screen.h: the window's screen as a page around the canvas is told it (page_link.h).
#pragma once

#include "game/game_window.h"
#include "platform/sdl/page_link.h"

namespace frost {

// The screen's name, the name box's text while it is typed into, and the panels a small page
// shows large: the intro while it is up, otherwise the information panel and the playfield
// (the high-score panel lies over the playfield).
PageScreen page_screen_of(const GameWindow& form);

}  // namespace frost
