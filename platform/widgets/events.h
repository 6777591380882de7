// events.h: the input and window events the message loop handles one at a time.
#pragma once

#include <string>
#include <variant>

#include "platform/widgets/keys.h"

namespace frost {

struct KeyDownEvent {
  TKey key = 0;
  TShiftState shift = 0;
};
struct TextInputEvent {
  std::string text;  // UTF-8
};
struct MouseMoveEvent {
  int x = 0, y = 0;  // window client coordinates
  TShiftState shift = 0;
};
struct MouseButtonEvent {
  int x = 0, y = 0;
  bool down = true;
  TShiftState shift = 0;
};
struct ResizeEvent {
  int width = 0, height = 0;  // outer size
};
struct ActivateEvent {};
// The window lost the keyboard focus: another window came forward or the desktop switched.
struct FocusLostEvent {};
struct CloseRequestEvent {};
// The whole window must be drawn again (exposed, or the backend lost its picture).
struct ExposeEvent {};

using Event = std::variant<KeyDownEvent, TextInputEvent, MouseMoveEvent, MouseButtonEvent,
                           ResizeEvent, ActivateEvent, FocusLostEvent, CloseRequestEvent,
                           ExposeEvent>;

}  // namespace frost
