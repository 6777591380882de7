// screen_state.h: which screen the window's control flags add up to. No screen variable
// exists: the panels, the game clock and the focus are the state.
#pragma once

#include <string_view>

#include "game/game_window.h"

namespace frost {

enum class ScreenState { Intro, IntroTable, Playing, Paused, NameEntry, ResultShown, Other };

// The screen whose flags all match; Other where none does.
ScreenState CurrentScreen(const GameWindow& form);
// "Intro", "IntroTable", "Playing", "Paused", "NameEntry", "ResultShown" or "other".
std::string_view ScreenStateName(ScreenState state);

}  // namespace frost
