// page_link.h: what a page around the canvas needs of the program. The page draws controls
// of its own beside the canvas (buttons for a touch screen, a text box the phone's keyboard
// types into), so it must know which screen the window shows; and it shares the session so
// far as a link or a file. The desktop has no such page: nothing here reaches anyone there.
#pragma once

#include <functional>
#include <string>

#include "platform/widgets/geometry.h"

namespace frost {

struct PageScreen {
  std::string state;    // the screen's name ("Intro", "Playing", ... or the watch's "Watching")
  std::string text;     // the name box's text while it has the focus (UTF-8); a watch's title
  TRect focus;          // the part of the form worth showing large, in form pixels
  int form_width = 0;   // the form's size, the frame `focus` is given in
  int form_height = 0;
};

// Who knows the screen: the live window or the watched replay. An empty function: none.
void set_page_screen_source(std::function<PageScreen()> source);
// For the page's wait, once it has handled every event it had: tells the page of a change.
void report_page_screen();

// A watched replay's window keeps the recording's display size, whatever the page's size:
// the page then fits the picture into itself instead.
void keep_window_size(bool keep);
bool window_size_kept();

// The session so far as a replay file, ending at this moment; empty while none runs.
void set_page_session_source(std::function<std::string()> source);

}  // namespace frost
