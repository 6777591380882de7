// screen_state_name.h: which screen the window's control flags add up to.
#pragma once

#include <string_view>

namespace frost {

class TMainForm;

// "Intro", "IntroTable", "Playing", "Paused", "NameEntry" or "ResultShown": the screen whose
// flags all match; "other" where none does.
std::string_view screen_state_name(const TMainForm& form);

}  // namespace frost
