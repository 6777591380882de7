// sdl_backend_test.cpp: the window on SDL's dummy video driver: show, size, present, wait.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/panel.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/surface_conversion.h"
#include "platform/sdl/surface_drawing.h"
#include "tests/support/wait_until.h"

namespace frost {
namespace {

// Runs SdlBackend on SDL's dummy video driver, so the window, its events and its pixels can be
// checked without a real screen. The fixture builds a navy form with one green panel, and start()
// shows it and empties the event queue, so it has to run before a test looks at the window. After
// that the tests call the backend directly and read results from the window surface or from the
// events that wait() returns. Test and backend share one clock, so a deadline means the same
// moment to both.
constexpr TColor kMagenta = 0xFF00FF;

class SdlBackendTest : public ::testing::Test {
 protected:
  // The last argument, 0, keeps a driver already chosen in the environment. This runs before the
  // first fixture object, and so before its backend, is built.
  static void SetUpTestSuite() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 0); }

  SdlBackendTest() {
    form.SetClientSize(320, 200);
    form.SetColor(clNavy);
    form.SetCaption("Frostvale");
    panel = form.Own<TPanel>("Panel");
    panel->SetParent(&form);
    // The panel covers 10 to 59 both ways: (20, 20) lies inside it, (5, 5) and (100, 100) outside.
    panel->SetBounds(10, 10, 50, 50);
    panel->SetBevelOuter(TBevel::bvNone);
    panel->SetColor(clGreen);
  }

  // Events as the loop would take them, until one of kind E has come: SDL reports what
  // happened to the window when it gets round to it.
  template <class E>
  std::optional<E> wait_for() {
    // Stays empty if wait_until gives up first. Events of other kinds taken on the way are
    // dropped, so a later wait_for cannot find them.
    std::optional<E> found;
    testing::wait_until([&] {
      if (const std::optional<Event> e = backend.wait(clock.now_ms() + 10))
        if (const E* wanted = std::get_if<E>(&*e)) found = *wanted;
      return found.has_value();
    });
    return found;
  }
  // Shows the form and takes what showing brings: the activation, and what is queued with it.
  void start() {
    app.Start(form);
    ASSERT_TRUE(wait_for<ActivateEvent>()) << "showing the window activates it";
    // A deadline of now takes what is queued without lingering. An event left behind could be
    // mistaken for one that a test causes itself.
    while (backend.wait(clock.now_ms())) {
    }
  }
  // Asks for the surface anew on each call, because SDL invalidates the old one when the window
  // changes size.
  TBitmap window_pixels() { return bitmap_from_surface(SDL_GetWindowSurface(backend.window())); }

  // The order matters: members are built downwards and destroyed upwards, so the form goes before
  // the application, and both before the backend and clock they refer to. The backend is passed
  // twice, as event source and as host.
  SteadyClock clock;
  SdlBackend backend{clock};
  TApplication app{clock, backend, backend};
  TForm form{"Form", app};
  TPanel* panel = nullptr;
};

TEST_F(SdlBackendTest, ShowsABorderlessWindowAtTheFormsSizeWithItsCaption) {
  start();
  ASSERT_NE(backend.window(), nullptr);
  EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_BORDERLESS);
  int width = 0, height = 0;
  SDL_GetWindowSize(backend.window(), &width, &height);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 200);
  EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Frostvale");
  backend.close();
  EXPECT_EQ(backend.window(), nullptr);
}

TEST_F(SdlBackendTest, MaximizeResizesToTheDisplayAndTellsTheForm) {
  start();
  backend.maximize(form);
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  // start() has emptied the queue, so this resize comes from maximize().
  const std::optional<ResizeEvent> resize = wait_for<ResizeEvent>();
  ASSERT_TRUE(resize.has_value());
  EXPECT_EQ(resize->width, usable.w);
  EXPECT_EQ(resize->height, usable.h);
}

// The desktop lists the window while the form is still being built: it is named from the
// start, not only when the form is shown in it.
TEST(SdlBackendEarlyWindow, IsOpenAtTheDisplaysSizeAndNamedBeforeTheFormIsShown) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SteadyClock clock;
  SdlBackend backend(clock, SdlBackend::StartWindow::MaximizedAtOnce, "Frostvale");
  ASSERT_NE(backend.window(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Frostvale");
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  int width = 0, height = 0;
  SDL_GetWindowSize(backend.window(), &width, &height);
  EXPECT_EQ(width, usable.w);
  EXPECT_EQ(height, usable.h);

  TApplication app(clock, backend, backend);
  TForm form("Form", app);
  form.SetClientSize(320, 200);
  form.SetCaption("Frostvale - paused");
  app.Start(form);
  EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Frostvale - paused") << "the form's caption wins";
  backend.close();
}

TEST_F(SdlBackendTest, PresentDrawsOnlyWhatChanged) {
  start();
  backend.present(form);
  TBitmap shown = window_pixels();
  EXPECT_EQ(shown.Pixel(0, 0), clNavy) << "the first present draws the whole window";
  EXPECT_EQ(shown.Pixel(20, 20), clGreen);

  // Scribble over the window: only the panel's area may be drawn again.
  SDL_Surface* surface = SDL_GetWindowSurface(backend.window());
  // Neither the form nor the panel uses magenta, so a pixel still magenta after present() was not
  // drawn.
  fill_rect(surface, {0, 0, 320, 200}, kMagenta);
  panel->SetColor(clRed);
  backend.present(form);
  shown = window_pixels();
  EXPECT_EQ(shown.Pixel(20, 20), clRed);
  EXPECT_EQ(shown.Pixel(5, 5), kMagenta);
  EXPECT_EQ(shown.Pixel(100, 100), kMagenta);

  backend.present(form);
  EXPECT_EQ(window_pixels().Pixel(100, 100), kMagenta) << "nothing changed, nothing drawn";

  SDL_Event expose{};
  expose.type = SDL_WINDOWEVENT;
  expose.window.event = SDL_WINDOWEVENT_EXPOSED;
  // Sends the expose the whole way: wait() translates it, Dispatch() gives it to the application,
  // and present() then turns (100, 100) from magenta back to navy.
  SDL_PushEvent(&expose);
  const std::optional<ExposeEvent> exposed = wait_for<ExposeEvent>();
  ASSERT_TRUE(exposed.has_value());
  app.Dispatch(*exposed);
  backend.present(form);
  EXPECT_EQ(window_pixels().Pixel(100, 100), clNavy) << "an exposed window is drawn anew";
}

TEST_F(SdlBackendTest, WaitHandsOverKeysAndNeverReturnsBeforeTheDeadline) {
  start();
  SDL_Event up{};
  up.type = SDL_KEYUP;
  up.key.keysym.sym = SDLK_F1;
  SDL_Event down = up;
  down.type = SDL_KEYDOWN;
  down.key.windowID = 0;
  // The key-up is queued first, so a single wait() has to skip it and go on to the key-down.
  SDL_PushEvent(&up);
  SDL_PushEvent(&down);
  const auto got = backend.wait(clock.now_ms() + 1000);
  ASSERT_TRUE(got && std::holds_alternative<KeyDownEvent>(*got)) << "the key-up is passed over";
  EXPECT_EQ(std::get<KeyDownEvent>(*got).key, VK_F1);

  for (int wait_ms : {1, 7, 20}) {
    const std::int64_t deadline = clock.now_ms() + wait_ms;
    // Takes any stray events until wait() comes back empty, which may happen only once the
    // deadline is reached.
    while (backend.wait(deadline)) {
    }
    EXPECT_GE(clock.now_ms(), deadline) << "a timeout before the deadline makes the loop spin";
  }
}

}  // namespace
}  // namespace frost
