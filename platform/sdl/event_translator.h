// event_translator.h: SDL events turned into the message loop's events.
#pragma once

#include <optional>

#include <SDL.h>

#include "platform/widgets/events.h"

namespace frost {

// Keeps the little state the translation needs: whether the window has been activated once,
// the size the form last heard of, and whether the window's picture must be drawn anew.
class EventTranslator {
 public:
  // The size the window was created with: the form already has it.
  void set_size(int width, int height) {
    width_ = width;
    height_ = height;
  }

  // The loop's event for an SDL event, or nothing for one the loop does not care about.
  // Key events are taken whatever their window ID: keys sent to a window that does not yet
  // hold the focus arrive with ID 0.
  std::optional<Event> translate(const SDL_Event& event);

  // True once after the window's picture was lost (resize, expose, first show).
  bool take_full_repaint() {
    const bool full = full_repaint_;
    full_repaint_ = false;
    return full;
  }
  void request_full_repaint() { full_repaint_ = true; }
  // The form has been told of its activation already; the first show or focus tells nothing.
  void mark_activated() { activated_ = true; }

 private:
  std::optional<Event> translate_window(const SDL_WindowEvent& event);

  bool activated_ = false;
  int width_ = -1;
  int height_ = -1;
  bool full_repaint_ = true;
};

}  // namespace frost
