// page_hidden.h: a page may be closed without a word once it is hidden (another tab, a
// minimised window, a reload on its way), so what must outlast it is written then. The
// desktop's windows are closed properly, and it never calls the handler.
#pragma once

#include <functional>

namespace frost {

// The handler the platform's wait calls each time the page is hidden; an empty one: none.
void set_page_hidden_handler(std::function<void()> handler);

// For the platform's wait: the page has just been hidden.
void page_hidden();

}  // namespace frost
