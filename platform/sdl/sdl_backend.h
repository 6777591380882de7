// sdl_backend.h: the program's window on SDL: showing, repainting and the event source.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/clock.h"
#include "platform/widgets/event_source.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/window_host.h"
#include "platform/sdl/event_translator.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_text_measurer.h"

namespace frost {

// One borderless window for one form. Repaints only what the form marks dirty, straight
// into the window surface, and pushes just those rectangles to the screen, so an idle screen
// costs nothing but the wait for the next timer.
class SdlBackend final : public WindowHost, public EventSource {
 public:
  enum class StartWindow {
    AtFormSize,       // opened by show(), at the form's size and place
    MaximizedAtOnce,  // opened black at the display's usable size before anything else
  };

  // Starts SDL's video subsystem and the fonts; throws SdlError or FontError. With
  // MaximizedAtOnce the window is on screen before the fonts are set up and the form is
  // built, and the form shown in it hears that size and its activation first; it carries
  // `caption` from the start, so the desktop names it while the form is still being built.
  explicit SdlBackend(const Clock& clock, StartWindow start = StartWindow::AtFormSize,
                      const std::string& caption = "");
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  TextMeasurer& measurer() { return measurer_; }
  FontLibrary& fonts() { return fonts_; }
  Painter& painter() { return painter_; }
  // The window icon, scaled to 32 x 32; may be given before the window exists.
  void set_icon(const TBitmap& icon);
  // The shown form drawn in-process (empty before show).
  TBitmap screenshot();
  SDL_Window* window() const { return window_.get(); }
  // Game controllers, giving the same key events as the keyboard.
  Gamepads& gamepads() { return gamepads_; }

  // WindowHost
  void show(TForm& form) override;
  void maximize(TForm& form) override;
  void set_caption(const std::string& caption) override;
  void present(TForm& form) override;
  void close() override;

  // EventSource: waits on SDL until the deadline on the loop's clock, rounded up to the
  // next whole millisecond so the wait never ends early and spins.
  std::optional<Event> wait(std::optional<std::int64_t> deadline_ms) override;

 private:
  struct VideoSubsystem {
    VideoSubsystem();
    ~VideoSubsystem();
  };

  static WindowPtr open_early_window(const std::string& caption);
  void adopt_early_window();
  void open_window(int left, int top, int width, int height);
  void set_up_window();
  static TRect usable_area(int display);
  static int scale_of_display(int display);
  void apply_icon();
  // Draws the areas into the window surface, through the form-sized canvas when scaled;
  // gives the window rectangles to push.
  std::vector<SDL_Rect> draw_scaled(TForm& form, SDL_Surface* surface, const std::vector<TRect>& areas);
  void update_cursor(TPoint point);

  // The parts of wait: the deadline a held pad direction brings forward, the wait for SDL's
  // next event, the pointer's queued moves taken as one, and that event in the form's terms
  // (nothing for one the form never hears).
  enum class SdlWait { GotEvent, DeadlineReached, WokeEarly };
  void take_latest_motion(SDL_Event& event);
  std::optional<std::int64_t> deadline_with_pad_repeat(std::optional<std::int64_t> loop_deadline_ms);
  SdlWait wait_for_sdl_event(SDL_Event& event, std::optional<std::int64_t> deadline_ms);
  std::optional<Event> form_event(const SDL_Event& event);

  const Clock& clock_;
  VideoSubsystem video_;  // first in, last out: every SDL handle below dies before it
  WindowPtr window_;      // before the pads and the fonts, so an early window is not kept waiting for them
  Gamepads gamepads_;
  FontLibrary fonts_;
  SdlTextMeasurer measurer_{fonts_};
  Painter painter_{fonts_};
  EventTranslator translator_;
  CursorPtr arrow_;
  CursorPtr crosshair_;
  SDL_Cursor* shown_cursor_ = nullptr;
  SDL_Surface* last_surface_ = nullptr;
  TBitmap icon_;
  std::string caption_;
  TForm* form_ = nullptr;
  bool maximize_on_show_ = false;
  // Large displays: every form pixel is scale_ x scale_ window pixels (display_scale.h).
  int scale_ = 1;
  SurfacePtr canvas_;
  bool opened_early_ = false;
  bool awaiting_first_frame_ = false;  // the early window shows nothing before activation
  std::deque<Event> pending_;  // told to the form before anything SDL reports
  bool waited_until_fine_wait_ = false;  // SDL's wait just ended with no event (desktop)
};

}  // namespace frost
