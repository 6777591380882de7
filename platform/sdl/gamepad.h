// gamepad.h: game controllers as a second keyboard: pad buttons and the left stick become
// the same virtual-key events the keys give, so nothing behind the message loop knows a pad.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "platform/widgets/keys.h"

namespace frost {

// The key Start stands for on the screen shown now; the program decides (by default P).
using StartKeyChooser = std::function<TKey()>;

// Every pad SDL's game-controller layer knows, plugged in before the start or later.
//   d-pad and left stick: Left, Right, Down (repeating while held, as a held key does)
//   A and d-pad up: Up      Start: the chooser's key      Back: Esc      Y: F2
//   while a text box has the focus, A and Start give Enter instead
class Gamepads {
 public:
  // The repeat of a held key on X's default settings: the first after 660 ms, then 25 a second.
  static constexpr std::int64_t kRepeatDelayMs = 660;
  static constexpr std::int64_t kRepeatIntervalMs = 40;

  // Starts SDL's game-controller subsystem once pads may be looked for (gamepad_wait.h);
  // without one the program simply has no pads.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  void choose_start_key(StartKeyChooser chooser) { start_key_ = std::move(chooser); }

  // Starts the subsystem if it waited and may start now; pads already plugged in then
  // arrive as SDL_CONTROLLERDEVICEADDED.
  void start_when_allowed();

  // Takes a controller event (plugging, buttons, axes); false for any other event.
  // `text_entry` tells whether a text box holds the focus right now.
  bool handle(const SDL_Event& event, bool text_entry, std::int64_t now_ms);
  // The next key the pads give by `now_ms`, held directions' repeats included.
  std::optional<TKey> next_key(std::int64_t now_ms);
  // When the next repeat of a held direction is due, if one is held.
  std::optional<std::int64_t> next_repeat_ms() const;
  int open_count() const { return static_cast<int>(pads_.size()); }

 private:
  enum Direction : std::uint8_t { kLeft, kRight, kDown, kDirections };
  // Each direction can be held by the d-pad and by the stick; it is held while either holds.
  enum Source : std::uint8_t { kDpad, kStick, kSources };

  void set_held(Direction direction, Source source, bool held, std::int64_t now_ms);
  void button(std::uint8_t button, bool down, bool text_entry, std::int64_t now_ms);
  void axis(std::uint8_t axis, std::int16_t value, std::int64_t now_ms);
  void release_all();

  struct Held {
    std::array<bool, kSources> by{};
    std::int64_t next_repeat_ms = 0;
    bool any() const { return by[kDpad] || by[kStick]; }
  };

  bool started_ = false;
  bool tried_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  std::array<Held, kDirections> held_{};
  std::deque<TKey> queued_;
  StartKeyChooser start_key_;
};

}  // namespace frost
