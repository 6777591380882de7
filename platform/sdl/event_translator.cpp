// event_translator.cpp: keys, text, mouse and window events from SDL to the message loop.
#include "platform/sdl/event_translator.h"

#include "platform/sdl/key_mapping.h"

namespace frost {
namespace {

Uint32 button_mask(Uint8 button) { return SDL_BUTTON(button); }

}  // namespace

std::optional<Event> EventTranslator::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: {
      // Held keys repeat as further key-downs, as the platform's auto-repeat does.
      const auto key = virtual_key(event.key.keysym.sym, event.key.keysym.mod);
      if (!key) return std::nullopt;
      return KeyDownEvent{*key, shift_state(event.key.keysym.mod, SDL_GetMouseState(nullptr, nullptr))};
    }
    case SDL_TEXTINPUT:
      if (event.text.text[0] == '\0') return std::nullopt;
      return TextInputEvent{event.text.text};
    case SDL_MOUSEMOTION:
      return MouseMoveEvent{event.motion.x, event.motion.y, shift_state(SDL_GetModState(), event.motion.state)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Only the left button clicks the platform's controls.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const Uint32 held = down ? button_mask(event.button.button) : 0;
      return MouseButtonEvent{event.button.x, event.button.y, down, shift_state(SDL_GetModState(), held)};
    }
    case SDL_WINDOWEVENT:
      return translate_window(event.window);
    case SDL_QUIT:
      return CloseRequestEvent{};
    default:
      return std::nullopt;
  }
}

std::optional<Event> EventTranslator::translate_window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (event.event == SDL_WINDOWEVENT_SHOWN) full_repaint_ = true;
      if (activated_) return std::nullopt;
      activated_ = true;
      return ActivateEvent{};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return FocusLostEvent{};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The window surface is made anew at the new size, with nothing on it.
      full_repaint_ = true;
      if (event.data1 == width_ && event.data2 == height_) return std::nullopt;
      width_ = event.data1;
      height_ = event.data2;
      return ResizeEvent{width_, height_};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
      full_repaint_ = true;
      return ExposeEvent{};
    case SDL_WINDOWEVENT_CLOSE:
      return CloseRequestEvent{};
    default:
      return std::nullopt;
  }
}

}  // namespace frost
