// program_end.h: what a platform does once the game's window is gone for good: nothing on the
// desktop, where the process ends; a page says that the game has ended and offers a new one.
#pragma once

#include <string>

namespace frost {

// Called as the window's backend goes. A failure reported after it (show_fatal_error) wins
// over the page's closing words.
void announce_program_end();

// A game that ran and then gave up (its data missing or damaged, its boxes already shown):
// the one line saying why, on standard error and, in a page, on the page's closing note,
// which takes the place of the ordinary end's. No box: the game's own have been shown.
void announce_program_failure(const std::string& line);

}  // namespace frost
