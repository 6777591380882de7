// program_end.h: what a platform does once the game's window is gone for good: nothing on the
// desktop, where the process ends; a page says that the game has ended and offers a new one.
#pragma once

namespace frost {

// Called as the window's backend goes. A failure reported after it (show_fatal_error) wins
// over the page's closing words.
void announce_program_end();

}  // namespace frost
