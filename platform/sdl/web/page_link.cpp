// web/page_link.cpp: the page's side of page_link.h. The screen is told by a call into the
// page's script (Module.frostScreen) when it changes; the session is written on the page's
// request into a file of the in-memory file system, which the page then reads.
#include "platform/sdl/page_link.h"

#include <emscripten.h>

#include <exception>
#include <fstream>
#include <utility>

namespace frost {
namespace {

std::function<PageScreen()>& screen_source() {
  static std::function<PageScreen()> source;
  return source;
}

std::function<std::string()>& session_source() {
  static std::function<std::string()> source;
  return source;
}

bool& size_kept() {
  static bool kept = false;
  return kept;
}

PageScreen& last_told() {
  static PageScreen told;
  return told;
}

bool same(const PageScreen& a, const PageScreen& b) {
  return a.state == b.state && a.text == b.text && a.focus == b.focus && a.form_width == b.form_width &&
         a.form_height == b.form_height;
}

EM_JS(void, tell_page_screen, (const char* state, const char* text, int left, int top, int width, int height,
                               int form_width, int form_height), {
  if (typeof Module.frostScreen !== 'function') return;
  Module.frostScreen({ state: UTF8ToString(state), text: UTF8ToString(text),
                       focus: [left, top, width, height], form: [form_width, form_height] });
});

}  // namespace

void set_page_screen_source(std::function<PageScreen()> source) {
  screen_source() = std::move(source);
  last_told() = PageScreen{};
  if (!screen_source()) tell_page_screen("", "", 0, 0, 0, 0, 0, 0);
}

void report_page_screen() {
  if (!screen_source()) return;
  const PageScreen now = screen_source()();
  if (same(now, last_told())) return;
  last_told() = now;
  tell_page_screen(now.state.c_str(), now.text.c_str(), now.focus.left, now.focus.top, now.focus.width,
                   now.focus.height, now.form_width, now.form_height);
}

void keep_window_size(bool keep) { size_kept() = keep; }
bool window_size_kept() { return size_kept(); }

void set_page_session_source(std::function<std::string()> source) { session_source() = std::move(source); }

}  // namespace frost

// Called by the page (share.js): writes the session so far to /tmp/frost-session.replay,
// which the page reads and removes; 1 when written.
extern "C" EMSCRIPTEN_KEEPALIVE int frost_write_session() {
  auto& source = frost::session_source();
  if (!source) return 0;
  try {
    std::ofstream out("/tmp/frost-session.replay", std::ios::binary | std::ios::trunc);
    out << source();
    out.close();
    return out ? 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}
