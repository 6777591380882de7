// desktop/page_link.cpp: a desktop window has no page around it to tell.
#include "platform/sdl/page_link.h"

namespace frost {

void set_page_screen_source(std::function<PageScreen()>) {}
void report_page_screen() {}
void keep_window_size(bool) {}
bool window_size_kept() { return false; }
void set_page_session_source(std::function<std::string()>) {}

}  // namespace frost
