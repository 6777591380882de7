// page_hidden.cpp: the one handler of a page's hiding.
#include "platform/sdl/page_hidden.h"

#include <utility>

namespace frost {
namespace {

std::function<void()>& handler() {
  static std::function<void()> current;
  return current;
}

}  // namespace

void set_page_hidden_handler(std::function<void()> h) { handler() = std::move(h); }

void page_hidden() {
  if (handler()) handler()();
}

}  // namespace frost
