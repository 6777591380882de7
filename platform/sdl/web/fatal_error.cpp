// web/fatal_error.cpp: the start-up failure message on the console and on the page itself.
#include "platform/sdl/fatal_error.h"

#include <emscripten.h>

#include <cstdio>

namespace frost {
namespace {

EM_JS(void, show_on_page, (const char* title, const char* message), {
  if (typeof Module.frostFatal === 'function') Module.frostFatal(UTF8ToString(title), UTF8ToString(message));
});

}  // namespace

void show_fatal_error(const std::string& title, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
  show_on_page(title.c_str(), message.c_str());
}

}  // namespace frost
