// gamepad.cpp: pad buttons and the left stick as virtual keys, with a held key's repeat.
#include "platform/sdl/gamepad.h"

#include "platform/sdl/gamepad_wait.h"

namespace frost {
namespace {

constexpr TKey kDirectionKeys[] = {VK_LEFT, VK_RIGHT, VK_DOWN};
// The stick counts as pushed past half its way, and as let go again below a third, so a
// thumb resting near the edge does not flicker between the two.
constexpr int kStickPushed = 16384;
constexpr int kStickReleased = 10922;

}  // namespace

Gamepads::Gamepads() { start_when_allowed(); }

void Gamepads::start_when_allowed() {
  if (tried_ || !gamepads_may_start()) return;
  tried_ = true;
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Gamepads::~Gamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::handle(const SDL_Event& event, bool text_entry, std::int64_t now_ms) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Pads present at the start arrive this way too.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        // A pad pulled out while a direction was held must not keep it held.
        release_all();
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, text_entry, now_ms);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      axis(event.caxis.axis, event.caxis.value, now_ms);
      return true;
    case SDL_CONTROLLERDEVICEREMAPPED:
      return true;
    default:
      return false;
  }
}

void Gamepads::button(std::uint8_t button, bool down, bool text_entry, std::int64_t now_ms) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: set_held(kLeft, kDpad, down, now_ms); return;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: set_held(kRight, kDpad, down, now_ms); return;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: set_held(kDown, kDpad, down, now_ms); return;
    default: break;
  }
  if (!down) return;  // the other buttons act once, when pressed
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: queued_.push_back(VK_UP); break;
    case SDL_CONTROLLER_BUTTON_A: queued_.push_back(text_entry ? VK_RETURN : VK_UP); break;
    case SDL_CONTROLLER_BUTTON_START:
      queued_.push_back(text_entry ? VK_RETURN : start_key_ ? start_key_() : TKey{'P'});
      break;
    case SDL_CONTROLLER_BUTTON_BACK: queued_.push_back(VK_ESCAPE); break;
    case SDL_CONTROLLER_BUTTON_Y: queued_.push_back(VK_F2); break;
    default: break;
  }
}

void Gamepads::axis(std::uint8_t axis, std::int16_t value, std::int64_t now_ms) {
  auto update = [&](Direction direction, int push) {
    const bool was = held_[direction].by[kStick];
    const bool held = was ? push > kStickReleased : push > kStickPushed;
    set_held(direction, kStick, held, now_ms);
  };
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    update(kLeft, -value);
    update(kRight, value);
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    update(kDown, value);  // SDL's y axis grows downward; up on the stick means nothing
  }
}

void Gamepads::set_held(Direction direction, Source source, bool held, std::int64_t now_ms) {
  Held& h = held_[direction];
  const bool before = h.any();
  h.by[source] = held;
  if (before || !h.any()) return;
  queued_.push_back(kDirectionKeys[direction]);
  h.next_repeat_ms = now_ms + kRepeatDelayMs;
}

void Gamepads::release_all() {
  for (Held& h : held_) h.by = {};
}

std::optional<TKey> Gamepads::next_key(std::int64_t now_ms) {
  for (int d = 0; d < kDirections; ++d) {
    Held& h = held_[d];
    if (!h.any() || h.next_repeat_ms > now_ms) continue;
    queued_.push_back(kDirectionKeys[d]);
    // A loop that was busy for a while gets one repeat, not a burst of the missed ones.
    h.next_repeat_ms = std::max(h.next_repeat_ms + kRepeatIntervalMs, now_ms + 1);
  }
  if (queued_.empty()) return std::nullopt;
  const TKey key = queued_.front();
  queued_.pop_front();
  return key;
}

std::optional<std::int64_t> Gamepads::next_repeat_ms() const {
  std::optional<std::int64_t> next;
  for (const Held& h : held_)
    if (h.any() && (!next || h.next_repeat_ms < *next)) next = h.next_repeat_ms;
  return next;
}

}  // namespace frost
