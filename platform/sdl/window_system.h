// window_system.h: what each platform's window system asks of the backend beyond SDL's own
// calls: the hints its video starts with, a guard on X11's errors, a page's closing words.
#pragma once

#include <string>

namespace frost {

// Before SDL's video starts, once per start.
void prepare_window_system();

// The game's window is gone (or going): on X11, a late error about it is harmless from now on.
void window_destroyed();

// Called as the window's backend goes: a page says that the game has ended and offers a new
// one; on the desktop the process ends with the window. A failure reported after it
// (show_fatal_error) wins over the page's closing words.
void window_system_done();

// A game that ran and then gave up (its data missing or damaged, its boxes already shown):
// the one line saying why, on standard error and, in a page, on the page's closing note,
// which takes the place of the ordinary end's. No box: the game's own have been shown.
void announce_program_failure(const std::string& line);

}  // namespace frost
