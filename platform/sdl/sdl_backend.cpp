// sdl_backend.cpp: window, dirty-rectangle presents, cursor and the wait on SDL's queue.
#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <vector>

#include "platform/widgets/display_scale.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/sdl/display_area.h"
#include "platform/sdl/pointer_cursor.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_error.h"
#include "platform/sdl/surface_conversion.h"
#include "platform/sdl/surface_drawing.h"
#include "platform/sdl/video_start.h"
#include "platform/sdl/window_push.h"
#include "platform/sdl/window_system.h"

namespace frost {
namespace {

constexpr int kIconSize = 32;

}  // namespace

SdlBackend::VideoSubsystem::VideoSubsystem() {
  prepare_window_system();
  start_sdl_video();
}

SdlBackend::VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlBackend::SdlBackend(const Clock& clock, StartWindow start, const std::string& caption)
    : clock_(clock),
      window_(start == StartWindow::MaximizedAtOnce ? open_early_window(caption) : nullptr),
      caption_(caption) {
  if (!window_) return;
  opened_early_ = true;
  set_up_window();
}

SdlBackend::~SdlBackend() {
  if (window_) window_destroyed();
  window_system_done();
}

void SdlBackend::set_icon(const TBitmap& icon) {
  icon_ = icon;
  apply_icon();
}

void SdlBackend::apply_icon() {
  if (!window_ || icon_.Empty()) return;
  SurfacePtr picture = surface_from_bitmap(icon_, SDL_PIXELFORMAT_ARGB8888);
  if (picture->w != kIconSize || picture->h != kIconSize) {
    SurfacePtr sized(SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sized) throw SdlError(sdl_reason("cannot make the window icon"));
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(picture.get(), nullptr, sized.get(), nullptr);
    picture = std::move(sized);
  }
  SDL_SetWindowIcon(window_.get(), picture.get());
}

TBitmap SdlBackend::screenshot() {
  if (form_ == nullptr) return {};
  return take_screenshot(*form_, painter_);
}

void SdlBackend::show(TForm& form) {
  form_ = &form;
  form.SetHost(this);
  if (!form.Caption().empty()) caption_ = form.Caption();
  if (window_) {
    if (opened_early_) {
      adopt_early_window();
    } else {
      SDL_ShowWindow(window_.get());
      SDL_RaiseWindow(window_.get());
    }
    translator_.request_full_repaint();
    return;
  }
  open_window(form.Left(), form.Top(), std::max(1, form.Width()), std::max(1, form.Height()));
  translator_.request_full_repaint();
  if (maximize_on_show_ || form.WindowState() == TWindowState::wsMaximized) {
    maximize_on_show_ = false;
    maximize(form);
  }
}

WindowPtr SdlBackend::open_early_window(const std::string& caption) {
  const TRect area = usable_area(0);
  WindowPtr window(SDL_CreateWindow(caption.c_str(), area.left, area.top, area.width, area.height,
                                    SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN));
  if (!window) throw SdlError(sdl_reason("cannot open the window"));
  // Black, the colour the form takes on activation, until its first frame is drawn. Where it
  // is black already (a page), drawing it would only hold up that first frame.
  if (new_window_is_black()) return window;
  if (SDL_Surface* surface = SDL_GetWindowSurface(window.get())) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window.get());
  }
  return window;
}

void SdlBackend::adopt_early_window() {
  opened_early_ = false;
  SDL_SetWindowTitle(window_.get(), caption_.c_str());
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // The form hears its final size and its activation at once, as a window maximised on
  // activation would tell it, and nothing is drawn before it is laid out for that size.
  translator_.mark_activated();
  // On a large display the form is laid out for the display divided by its scale.
  scale_ = scale_of_display(std::max(0, SDL_GetWindowDisplayIndex(window_.get())));
  pending_.push_back(ResizeEvent{width / scale_, height / scale_});
  pending_.push_back(ActivateEvent{});
  awaiting_first_frame_ = true;
}

void SdlBackend::set_up_window() {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  translator_.set_size(width, height);
  apply_icon();
  // Without a mouse (the dummy driver) SDL has no cursors: the pointer then stays as it is.
  arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  crosshair_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR));
  if (arrow_) {
    SDL_SetCursor(arrow_.get());
    shown_cursor_ = arrow_.get();
  }
  SDL_StartTextInput();
}

void SdlBackend::open_window(int left, int top, int width, int height) {
  window_.reset(SDL_CreateWindow(caption_.c_str(), left, top, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN));
  if (!window_) throw SdlError(sdl_reason("cannot open the window"));
  set_up_window();
}

int SdlBackend::scale_of_display(int display) { return display_scale_of(display); }

TRect SdlBackend::usable_area(int display) { return usable_display_area(display); }

void SdlBackend::maximize(TForm&) {
  if (!window_) {
    maximize_on_show_ = true;
    return;
  }
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
  const TRect area = usable_area(display);
  scale_ = scale_of_display(display);
  // Without a window manager only an explicit place and size change the X window; with
  // one, the maximize request lets it fit the window to its own work area.
  SDL_SetWindowPosition(window_.get(), area.left, area.top);
  SDL_SetWindowSize(window_.get(), area.width, area.height);
  SDL_MaximizeWindow(window_.get());
}

void SdlBackend::set_caption(const std::string& caption) {
  caption_ = caption;
  if (window_) SDL_SetWindowTitle(window_.get(), caption_.c_str());
}

void SdlBackend::present(TForm& form) {
  if (!window_) {
    form.TakeDirty();  // nothing to draw on; the window's first show draws everything
    return;
  }
  // Nothing is shown before the form has been activated and laid out for its size.
  if (awaiting_first_frame_ && !form.Activated()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) {
    translator_.request_full_repaint();
    return;
  }
  const bool full = translator_.take_full_repaint() || surface != last_surface_;
  last_surface_ = surface;
  std::vector<TRect> dirty = form.TakeDirty();
  // Scaled, the form covers the window surface divided by the scale.
  const TRect whole{0, 0, surface->w / scale_, surface->h / scale_};
  if (full) dirty.assign(1, whole);

  std::vector<TRect> drawn;
  drawn.reserve(dirty.size());
  for (const TRect& rect : dirty) {
    const TRect clipped = rect.intersection(whole);
    if (clipped.empty()) continue;
    drawn.push_back(clipped);
  }
  if (drawn.empty()) return;
  // Window surfaces outside the form's client area (while a resize is on its way) show
  // the form's colour rather than whatever the surface held.
  if (full && (form.Width() * scale_ < surface->w || form.Height() * scale_ < surface->h)) {
    SDL_SetClipRect(surface, nullptr);
    fill_rect(surface, {0, 0, surface->w, surface->h}, form.Color());
  }
  const std::vector<SDL_Rect> pushed = draw_scaled(form, surface, drawn);
  if (push_to_window(window_.get(), surface, pushed) != 0) translator_.request_full_repaint();
  awaiting_first_frame_ = false;
}

std::vector<SDL_Rect> SdlBackend::draw_scaled(TForm& form, SDL_Surface* surface, const std::vector<TRect>& areas) {
  std::vector<SDL_Rect> pushed;
  pushed.reserve(areas.size());
  if (scale_ == 1) {
    painter_.paint(form, surface, areas);
    for (const TRect& area : areas) pushed.push_back(to_sdl(area));
    return pushed;
  }
  // The form is painted at its own size, then each changed area is enlarged pixel for pixel
  // (nearest neighbour: the same format both sides and no blending) into the window.
  const int width = surface->w / scale_, height = surface->h / scale_;
  if (!canvas_ || canvas_->w != width || canvas_->h != height || canvas_->format->format != surface->format->format) {
    canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format));
    if (!canvas_) throw SdlError(sdl_reason("cannot make the scaled window's canvas"));
    SDL_SetSurfaceBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
  }
  painter_.paint(form, canvas_.get(), areas);
  SDL_SetClipRect(surface, nullptr);
  for (const TRect& area : areas) {
    SDL_Rect from = to_sdl(area);
    SDL_Rect to = to_sdl(form_to_window(area, scale_));
    SDL_BlitScaled(canvas_.get(), &from, surface, &to);
    pushed.push_back(to);
  }
  return pushed;
}

void SdlBackend::close() {
  if (!window_) return;
  window_destroyed();
  SDL_StopTextInput();
  shown_cursor_ = nullptr;
  last_surface_ = nullptr;
  canvas_.reset();
  window_.reset();
}

std::optional<Event> SdlBackend::wait(std::optional<std::int64_t> loop_deadline_ms) {
  if (!pending_.empty()) {
    Event event = pending_.front();
    pending_.pop_front();
    return event;
  }
  for (;;) {
    if (const std::optional<TKey> pad_key = gamepads_.next_key(clock_.now_ms())) return KeyDownEvent{*pad_key, 0};
    SDL_Event event;
    switch (wait_for_sdl_event(event, deadline_with_pad_repeat(loop_deadline_ms))) {
      case SdlWait::GotEvent: break;
      case SdlWait::DeadlineReached: return std::nullopt;
      case SdlWait::WokeEarly: continue;
    }
    if (event.type == SDL_MOUSEMOTION) take_latest_motion(event);
    if (std::optional<Event> translated = form_event(event)) return translated;
  }
}

void SdlBackend::take_latest_motion(SDL_Event& event) {
  // The pointer's moves that piled up while the loop was busy are one move to where it is
  // now: a handler hears it once a frame at most, and a recording keeps no moves nobody saw.
  SDL_Event next;
  while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_MOUSEMOTION)
    SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
}

std::optional<std::int64_t> SdlBackend::deadline_with_pad_repeat(std::optional<std::int64_t> loop_deadline_ms) {
  // A held pad direction wakes the wait for its repeat; the loop sees an early timeout.
  const auto repeat = gamepads_.next_repeat_ms();
  if (repeat && (!loop_deadline_ms || *repeat < *loop_deadline_ms)) return repeat;
  return loop_deadline_ms;
}

std::optional<Event> SdlBackend::form_event(const SDL_Event& event) {
  const bool text_entry = form_ != nullptr && dynamic_cast<TEdit*>(form_->ActiveControl()) != nullptr;
  if (gamepads_.handle(event, text_entry, clock_.now_ms())) return std::nullopt;
  std::optional<Event> translated = translator_.translate(event);
  if (!translated) return std::nullopt;
  // The form lives in its own pixels; on a scaled window they are scale_ window pixels wide.
  if (auto* resize = std::get_if<ResizeEvent>(&*translated)) {
    scale_ = scale_after_resize(scale_, resize->width, resize->height);
    resize->width /= scale_;
    resize->height /= scale_;
  } else if (auto* move = std::get_if<MouseMoveEvent>(&*translated)) {
    const TPoint p = window_to_form({move->x, move->y}, scale_);
    move->x = p.x;
    move->y = p.y;
    update_cursor(p);
  } else if (auto* button = std::get_if<MouseButtonEvent>(&*translated)) {
    const TPoint p = window_to_form({button->x, button->y}, scale_);
    button->x = p.x;
    button->y = p.y;
  }
  return translated;
}

void SdlBackend::update_cursor(TPoint point) {
  if (form_ == nullptr || !arrow_ || !crosshair_) return;
  SDL_Cursor* wanted = cursor_at(*form_, point) == TCursor::crCross ? crosshair_.get() : arrow_.get();
  if (wanted == shown_cursor_) return;
  SDL_SetCursor(wanted);
  shown_cursor_ = wanted;
}

}  // namespace frost
