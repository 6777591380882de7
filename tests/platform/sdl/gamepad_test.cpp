// gamepad_test.cpp: a pad on SDL's virtual joystick gives the keyboard's virtual keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/widgets/clock.h"
#include "platform/widgets/edit.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/support/wait_until.h"

namespace frost {
namespace {

// A pad as the game-controller layer sees it: SDL maps a virtual controller's buttons and
// axes one to one onto its own button and axis numbers.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Frostvale test pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() { unplug(); }
  bool plugged() const { return joystick_ != nullptr; }
  void unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
  }
  void press(SDL_GameControllerButton b, bool down = true) { SDL_JoystickSetVirtualButton(joystick_, b, down); }
  void release(SDL_GameControllerButton b) { press(b, false); }
  void tilt(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// Feeds SDL's queue to the pads, as the backend's wait does, and collects the keys.
std::vector<TKey> Pump(Gamepads& pads, std::int64_t now_ms, bool text_entry = false) {
  SDL_JoystickUpdate();
  SDL_Event event;
  while (SDL_PollEvent(&event)) pads.handle(event, text_entry, now_ms);
  std::vector<TKey> keys;
  while (const auto key = pads.next_key(now_ms)) keys.push_back(*key);
  return keys;
}

class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    pads.emplace();
    pad.emplace();
    ASSERT_TRUE(pad->plugged()) << SDL_GetError();
    // SDL reports the new pad when it gets round to it (later under Wine on a busy machine).
    ASSERT_TRUE(testing::wait_until([this] {
      Pump(*pads, 0);
      return pads->open_count() == 1;
    })) << "the plugged pad should have been opened";
  }
  void TearDown() override {
    pad.reset();
    pads.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  std::optional<Gamepads> pads;
  std::optional<VirtualPad> pad;
};

TEST_F(GamepadTest, ButtonsGiveTheKeysOfTheirCommands) {
  struct Case {
    SDL_GameControllerButton button;
    bool text_entry;
    TKey key;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, false, VK_UP},         {SDL_CONTROLLER_BUTTON_DPAD_UP, false, VK_UP},
      {SDL_CONTROLLER_BUTTON_START, false, 'P'},       {SDL_CONTROLLER_BUTTON_BACK, false, VK_ESCAPE},
      {SDL_CONTROLLER_BUTTON_Y, false, VK_F2},         {SDL_CONTROLLER_BUTTON_A, true, VK_RETURN},
      {SDL_CONTROLLER_BUTTON_START, true, VK_RETURN},  {SDL_CONTROLLER_BUTTON_BACK, true, VK_ESCAPE},
  };
  for (const Case& c : cases) {
    pad->press(c.button);
    EXPECT_EQ(Pump(*pads, 0, c.text_entry), std::vector<TKey>{c.key})
        << SDL_GameControllerGetStringForButton(c.button) << (c.text_entry ? " in a text box" : "");
    pad->release(c.button);
    EXPECT_TRUE(Pump(*pads, 0, c.text_entry).empty()) << "a release gives nothing";
  }
  pad->press(SDL_CONTROLLER_BUTTON_X);
  EXPECT_TRUE(Pump(*pads, 0).empty()) << "X means nothing";
}

TEST_F(GamepadTest, StartGivesTheKeyTheProgramChoosesForTheScreen) {
  bool intro = true;
  pads->choose_start_key([&] { return intro ? VK_F1 : TKey{'P'}; });
  pad->press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(Pump(*pads, 0), std::vector<TKey>{VK_F1});
  pad->release(SDL_CONTROLLER_BUTTON_START);
  intro = false;
  Pump(*pads, 0);
  pad->press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(Pump(*pads, 0), std::vector<TKey>{'P'});
}

TEST_F(GamepadTest, AHeldDirectionRepeatsAsAHeldKeyAndStopsWhenLetGo) {
  using P = Gamepads;
  pad->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(Pump(*pads, 1000), std::vector<TKey>{VK_LEFT});
  EXPECT_TRUE(Pump(*pads, 1000 + P::kRepeatDelayMs - 1).empty()) << "no repeat before the delay";
  EXPECT_EQ(pads->next_repeat_ms(), 1000 + P::kRepeatDelayMs);
  EXPECT_EQ(Pump(*pads, 1000 + P::kRepeatDelayMs), std::vector<TKey>{VK_LEFT});
  EXPECT_EQ(Pump(*pads, 1000 + P::kRepeatDelayMs + P::kRepeatIntervalMs), std::vector<TKey>{VK_LEFT});
  pad->release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_TRUE(Pump(*pads, 5000).empty());
  EXPECT_FALSE(pads->next_repeat_ms().has_value());
}

TEST_F(GamepadTest, TheLeftStickMovesSidewaysAndDownButNotUp) {
  pad->tilt(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(Pump(*pads, 0), std::vector<TKey>{VK_LEFT});
  pad->tilt(SDL_CONTROLLER_AXIS_LEFTX, -12000);
  EXPECT_TRUE(Pump(*pads, 0).empty()) << "eased a little: still held, no new press";
  pad->tilt(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_EQ(Pump(*pads, 0), std::vector<TKey>{VK_RIGHT});
  pad->tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
  pad->tilt(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(Pump(*pads, 0), std::vector<TKey>{VK_DOWN});
  pad->tilt(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_TRUE(Pump(*pads, 0).empty()) << "up on the stick is no command";
  // The stick and the d-pad hold one direction together: letting one go keeps it held.
  pad->tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
  pad->tilt(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  pad->press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(Pump(*pads, 0), std::vector<TKey>{VK_RIGHT});
  pad->tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_TRUE(Pump(*pads, 0).empty());
  EXPECT_TRUE(pads->next_repeat_ms().has_value());
}

TEST_F(GamepadTest, APadPulledOutWhileHeldStopsRepeating) {
  pad->press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Pump(*pads, 0), std::vector<TKey>{VK_DOWN});
  pad->unplug();
  EXPECT_TRUE(testing::wait_until([this] {
    Pump(*pads, 0);
    return pads->open_count() == 0;
  })) << "the pad pulled out should have been closed";
  EXPECT_TRUE(Pump(*pads, 10000).empty());
}

// The backend's wait hands pad keys to the loop as key-downs and wakes for the repeats.
TEST(GamepadInTheWindow, TheWaitGivesPadButtonsAsKeyDowns) {
  SteadyClock clock;
  SdlBackend backend(clock);
  VirtualPad pad;
  ASSERT_TRUE(pad.plugged()) << SDL_GetError();
  // One turn of the loop's wait, as the program takes it.
  auto poll_key = [&]() -> std::optional<TKey> {
    SDL_JoystickUpdate();
    const std::optional<Event> e = backend.wait(clock.now_ms() + 50);
    const auto* key = e ? std::get_if<KeyDownEvent>(&*e) : nullptr;
    return key ? std::optional<TKey>(key->key) : std::nullopt;
  };
  auto next_key = [&] {
    std::optional<TKey> key;
    testing::wait_until([&] { return (key = poll_key()).has_value(); });
    return key;
  };
  // SDL reports the new pad when it gets round to it (later under Wine on a busy machine);
  // until it is open, and after, plugging in gives no key.
  std::vector<TKey> while_plugging;
  const auto note = [&](std::optional<TKey> key) {
    if (key) while_plugging.push_back(*key);
  };
  ASSERT_TRUE(testing::wait_until([&] {
    note(poll_key());
    return backend.gamepads().open_count() == 1;
  })) << "the plugged pad should have been opened";
  note(poll_key());
  note(poll_key());
  EXPECT_TRUE(while_plugging.empty()) << "plugging in gives no key";
  pad.press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(next_key(), std::optional<TKey>{VK_F2});
  pad.release(SDL_CONTROLLER_BUTTON_Y);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(next_key(), std::optional<TKey>{VK_RIGHT});
  // Held: the wait itself wakes for the repeat, with no further event from SDL.
  EXPECT_EQ(next_key(), std::optional<TKey>{VK_RIGHT});
}

}  // namespace
}  // namespace frost
