// sdl_event_test.cpp: SDL keys as virtual keys, and SDL events as the message loop's events.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/event_translator.h"
#include "platform/sdl/key_mapping.h"

namespace frost {
namespace {

// Checks how SDL input becomes the message loop's events, using hand-filled SDL_Event values, so
// no window is needed. virtual_key and shift_state are checked as plain mappings from their
// arguments. EventTranslator also remembers things between calls: the window's size, whether
// activation has been reported, and whether a full repaint is due. The order of calls in the
// window test is therefore part of what it checks.
TEST(SdlKeyMapping, KeysTheGameReadsHaveTheirVirtualKeyCodes) {
  struct Case {
    SDL_Keycode key;
    Uint16 modifiers;
    TKey expected;
  };
  // Letters need real conversion: SDLK_p is lower-case 'p', 112, which is also the virtual key of
  // F1. It has to become 'P', 80, with or without Shift.
  const Case cases[] = {
      {SDLK_F1, 0, 112},       {SDLK_F2, 0, 113},        {SDLK_F12, 0, 123},
      {SDLK_ESCAPE, 0, 27},    {SDLK_LEFT, 0, 37},       {SDLK_UP, 0, 38},
      {SDLK_RIGHT, 0, 39},     {SDLK_DOWN, 0, 40},       {SDLK_RETURN, 0, 13},
      {SDLK_KP_ENTER, 0, 13},  {SDLK_SPACE, 0, 32},      {SDLK_BACKSPACE, 0, 8},
      {SDLK_TAB, 0, 9},        {SDLK_DELETE, 0, 46},     {SDLK_HOME, 0, 36},
      {SDLK_END, 0, 35},       {SDLK_a, 0, 'A'},         {SDLK_p, 0, 'P'},
      {SDLK_p, KMOD_SHIFT, 'P'}, {SDLK_z, 0, 'Z'},       {SDLK_0, 0, '0'},
      {SDLK_9, 0, '9'},        {SDLK_LSHIFT, 0, VK_SHIFT}, {SDLK_RCTRL, 0, VK_CONTROL},
      // The keypad: digits with Num Lock, cursor keys without.
      {SDLK_KP_4, KMOD_NUM, 100}, {SDLK_KP_4, 0, VK_LEFT}, {SDLK_KP_8, 0, VK_UP},
      {SDLK_KP_0, KMOD_NUM, 96},  {SDLK_KP_PERIOD, 0, VK_DELETE},
  };
  for (const Case& c : cases) {
    const auto vk = virtual_key(c.key, c.modifiers);
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(vk.has_value()) << SDL_GetKeyName(c.key);
    EXPECT_EQ(*vk, c.expected) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
  }
  // Keys without a virtual key give an empty optional rather than 0, and the translator then
  // passes over the event.
  EXPECT_FALSE(virtual_key(SDLK_UNKNOWN, 0).has_value());
  EXPECT_FALSE(virtual_key(SDLK_MUTE, 0).has_value());
}

TEST(SdlKeyMapping, ShiftStateCombinesKeysAndButtons) {
  EXPECT_EQ(shift_state(0, 0), 0);
  EXPECT_EQ(shift_state(KMOD_LSHIFT, 0), ssShift);
  // Left and right modifier keys share one flag: the right Ctrl gives ssCtrl and the left Alt
  // gives ssAlt.
  EXPECT_EQ(shift_state(KMOD_RCTRL | KMOD_LALT, 0), ssCtrl | ssAlt);
  EXPECT_EQ(shift_state(KMOD_NUM | KMOD_CAPS, 0), 0) << "lock keys are not shift keys";
  // The second argument is SDL's mask of held mouse buttons, whose bits are translated one by one
  // beside the keyboard's.
  EXPECT_EQ(shift_state(KMOD_SHIFT, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK), ssShift | ssLeft | ssRight);
  EXPECT_EQ(shift_state(0, SDL_BUTTON_MMASK), ssMiddle);
}

// The event is zeroed first, so the modifiers are 0 and no Num Lock or Shift affects the result.
SDL_Event key_down(SDL_Keycode key, Uint32 window_id, Uint8 repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = window_id;
  e.key.repeat = repeat;
  e.key.keysym.sym = key;
  return e;
}

// For a size change data1 and data2 are the new width and height; the other window events here
// leave them 0.
SDL_Event window_event(Uint8 what, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

TEST(SdlEventTranslator, KeysArriveWhateverTheirWindowAndRepeat) {
  EventTranslator translator;
  // Covers no window, window 7, and a repeat in window 7. A held key thus arrives as further
  // key-downs.
  for (const SDL_Event& e : {key_down(SDLK_F1, 0, 0), key_down(SDLK_F1, 7, 0), key_down(SDLK_F1, 7, 1)}) {
    const auto event = translator.translate(e);
    ASSERT_TRUE(event && std::holds_alternative<KeyDownEvent>(*event));
    EXPECT_EQ(std::get<KeyDownEvent>(*event).key, VK_F1);
  }
  SDL_Event up = key_down(SDLK_F1, 0, 0);
  up.type = SDL_KEYUP;
  EXPECT_FALSE(translator.translate(up)) << "the platform reports only key-downs";
  EXPECT_FALSE(translator.translate(key_down(SDLK_MUTE, 0, 0))) << "a key without a code";

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // Two bytes of UTF-8 and the terminator, well within SDL's fixed text array; they must come out
  // unchanged.
  std::strcpy(text.text.text, "\xC3\xA5");  // a-ring, typed into the name box
  const auto typed = translator.translate(text);
  ASSERT_TRUE(typed && std::holds_alternative<TextInputEvent>(*typed));
  EXPECT_EQ(std::get<TextInputEvent>(*typed).text, "\xC3\xA5");
}

TEST(SdlEventTranslator, MouseEventsCarryPositionAndButtons) {
  EventTranslator translator;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 300;
  motion.motion.y = 200;
  motion.motion.state = SDL_BUTTON_LMASK;
  const auto moved = translator.translate(motion);
  ASSERT_TRUE(moved && std::holds_alternative<MouseMoveEvent>(*moved));
  EXPECT_EQ(std::get<MouseMoveEvent>(*moved).x, 300);
  EXPECT_EQ(std::get<MouseMoveEvent>(*moved).y, 200);
  // Tests the one bit rather than the whole value, so other shift flags would not fail it.
  EXPECT_TRUE(std::get<MouseMoveEvent>(*moved).shift & ssLeft);

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 12;
  press.button.y = 34;
  const auto down = translator.translate(press);
  ASSERT_TRUE(down && std::holds_alternative<MouseButtonEvent>(*down));
  EXPECT_TRUE(std::get<MouseButtonEvent>(*down).down);
  EXPECT_EQ(std::get<MouseButtonEvent>(*down).x, 12);
  EXPECT_EQ(std::get<MouseButtonEvent>(*down).y, 34);
  // Only the type changes; button.state stays 0 for both events, so the down flag has to come from
  // the event type.
  press.type = SDL_MOUSEBUTTONUP;
  const auto up = translator.translate(press);
  ASSERT_TRUE(up && std::holds_alternative<MouseButtonEvent>(*up));
  EXPECT_FALSE(std::get<MouseButtonEvent>(*up).down);

  press.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(translator.translate(press)) << "only the left button clicks";
}

TEST(SdlEventTranslator, WindowEvents) {
  EventTranslator translator;
  // Gives the translator the size that later size changes are compared with, and marks the whole
  // window for drawing.
  translator.set_size(961, 623);
  EXPECT_TRUE(translator.take_full_repaint()) << "a new window starts blank";
  // Taking the mark clears it, so one cause leads to one full repaint.
  EXPECT_FALSE(translator.take_full_repaint());

  // Activation comes once, from whichever arrives first.
  auto shown = translator.translate(window_event(SDL_WINDOWEVENT_SHOWN));
  ASSERT_TRUE(shown && std::holds_alternative<ActivateEvent>(*shown));
  EXPECT_FALSE(translator.translate(window_event(SDL_WINDOWEVENT_FOCUS_GAINED)));
  EXPECT_FALSE(translator.translate(window_event(SDL_WINDOWEVENT_SHOWN)));
  // Clears any mark left by the events above, so that the check after the resize isn't met by an
  // old one.
  translator.take_full_repaint();

  // The size the window was made with is no news; a new size is, and blanks the surface.
  EXPECT_FALSE(translator.translate(window_event(SDL_WINDOWEVENT_SIZE_CHANGED, 961, 623)));
  auto resized = translator.translate(window_event(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768));
  ASSERT_TRUE(resized && std::holds_alternative<ResizeEvent>(*resized));
  EXPECT_EQ(std::get<ResizeEvent>(*resized).width, 1024);
  EXPECT_EQ(std::get<ResizeEvent>(*resized).height, 768);
  EXPECT_TRUE(translator.take_full_repaint());
  // The resize above became the known size, so the same size again is no news.
  EXPECT_FALSE(translator.translate(window_event(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768)));

  auto exposed = translator.translate(window_event(SDL_WINDOWEVENT_EXPOSED));
  ASSERT_TRUE(exposed && std::holds_alternative<ExposeEvent>(*exposed));
  // The mark was taken after the resize, so this one comes from the expose.
  EXPECT_TRUE(translator.take_full_repaint());

  auto closed = translator.translate(window_event(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(closed && std::holds_alternative<CloseRequestEvent>(*closed));
  // Closing the window and SDL's own quit give the same request, so the loop can treat both alike.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  auto quitted = translator.translate(quit);
  EXPECT_TRUE(quitted && std::holds_alternative<CloseRequestEvent>(*quitted));
}

}  // namespace
}  // namespace frost
