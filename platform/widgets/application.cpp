// application.cpp: the one message loop: events one at a time, timers, modal boxes, errors.
#include "platform/widgets/application.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "platform/widgets/form.h"
#include "platform/system/system_places.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/window_host.h"

namespace frost {

namespace {

// How soon a timer must be due for the repaint to wait for it.
constexpr std::int64_t kRepaintAheadMs = 2;

}  // namespace

TApplication::TApplication(const Clock& clock, EventSource& events, WindowHost& host)
    : clock_(clock), events_(events), host_(host), timers_(clock) {}

TApplication::~TApplication() = default;

void TApplication::Start(TForm& main_form) {
  main_form_ = &main_form;
  main_form.SetHost(&host_);
  host_.show(main_form);
  host_.set_caption(main_form.Caption());
}

const BitmapReader& TApplication::bitmap_reader() const {
  if (!bitmap_reader_) throw BitmapError("no bitmap reader was given to the application");
  return *bitmap_reader_;
}

void TApplication::Run(TForm& main_form) {
  Start(main_form);
  RunUntil([] { return false; });
  host_.close();
}

void TApplication::RunUntil(const std::function<bool()>& done) {
  bool held_back = false;
  while (!done() && !(main_form_ && main_form_->Closed())) {
    // A repaint may take a millisecond or two. A timer due sooner than that fires first and
    // its changes join the same repaint, rather than waiting for this one to finish; once
    // only, so a run of close timers cannot keep the screen from being drawn.
    const std::optional<std::int64_t> due = timers_.next_due_ms();
    const bool timer_first = !held_back && due && *due - clock_.now_ms() <= kRepaintAheadMs;
    if (main_form_ && !timer_first) host_.present(*main_form_);
    held_back = timer_first;
    // One event or one round of due timers a turn, never both: the event source says which
    // comes first, so that an input at t runs after every timer due before t and before
    // those due at t, live as in a replay. A burst of input cannot starve the timers, since
    // each input waits for the timers due before it.
    const std::optional<Event> event = events_.wait(timers_.next_due_ms());
    if (event)
      Dispatch(*event);
    else
      FireDueTimers();
  }
}

void TApplication::LogTimerLateness(const std::string& timer_name, const std::string& path,
                                    std::function<std::int64_t(std::int64_t)> real_us_of_due) {
  auto log = std::make_shared<std::ofstream>(path_from_utf8(path), std::ios::app);
  if (!*log) throw std::runtime_error("cannot open the tick log \"" + path + "\"");
  timers_.set_fire_observer([timer_name, log, real_us_of_due](const TTimer& timer, std::int64_t due_ms) {
    if (timer.Name() != timer_name) return;
    using namespace std::chrono;
    const auto now_us = duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    // Flushed at once: the program may be ended by a signal while it is measured.
    *log << timer.Interval() << ' ' << now_us - real_us_of_due(due_ms) << std::endl;
  });
}

void TApplication::FireDueTimers() {
  timers_.fire_due([this](TTimer& t) { Guard([&] { t.OnTimer(&t); }); });
}

void TApplication::Dispatch(const Event& event) {
  if (!main_form_) return;
  TForm& form = *main_form_;
  if (route_to_modal(event)) return;
  Guard([&] {
    std::visit(
        [&](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, KeyDownEvent>) {
            form.HandleKeyDown(e.key, e.shift);
          } else if constexpr (std::is_same_v<E, TextInputEvent>) {
            form.HandleTextInput(e.text);
          } else if constexpr (std::is_same_v<E, MouseMoveEvent>) {
            form.HandleMouseMove({e.x, e.y}, e.shift);
          } else if constexpr (std::is_same_v<E, MouseButtonEvent>) {
            form.HandleMouseButton({e.x, e.y}, e.down, e.shift);
          } else if constexpr (std::is_same_v<E, ResizeEvent>) {
            form.HandleResize(e.width, e.height);
          } else if constexpr (std::is_same_v<E, ActivateEvent>) {
            form.HandleActivate();
          } else if constexpr (std::is_same_v<E, FocusLostEvent>) {
            form.HandleFocusLost();
          } else if constexpr (std::is_same_v<E, CloseRequestEvent>) {
            form.Close();
          } else if constexpr (std::is_same_v<E, ExposeEvent>) {
            form.InvalidateAll();
          }
        },
        event);
  });
}

bool TApplication::route_to_modal(const Event& event) {
  TForm& form = *main_form_;
  if (form.ModalBoxes().empty()) return false;
  ModalBox& box = *form.ModalBoxes().back();  // the topmost box takes the input
  if (const auto* key = std::get_if<KeyDownEvent>(&event)) {
    if (key->key == VK_RETURN || key->key == VK_SPACE || key->key == VK_ESCAPE) box.closed = true;
    return true;  // nothing behind a message box hears the keyboard
  }
  if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
    if (!button->down && box.ok_rect.contains(TPoint{button->x, button->y})) box.closed = true;
    return true;
  }
  if (std::holds_alternative<MouseMoveEvent>(event) || std::holds_alternative<TextInputEvent>(event))
    return true;
  if (std::holds_alternative<CloseRequestEvent>(event)) {
    // The desktop asked to close: every open box ends with the window, nested ones too.
    for (ModalBox* open : form.ModalBoxes()) open->closed = true;
    form.Close();
    return true;
  }
  return false;  // resizes, activation and exposure are handled as usual
}

void TApplication::layout_box(ModalBox& box) {
  TForm& form = *main_form_;
  TFont font;
  font.Height = -13;
  int text_width = 0, text_height = 0;
  // One line per line of text.
  std::size_t start = 0;
  while (start <= box.text.size()) {
    const std::size_t end = std::min(box.text.find('\n', start), box.text.size());
    const TPoint size = measurer().text_size(font, box.text.substr(start, end - start));
    text_width = std::max(text_width, size.x);
    text_height += size.y;
    start = end + 1;
  }
  const int width = std::max(text_width + 60, 240);
  const int height = text_height + 100;
  box.rect = {(form.Width() - width) / 2, (form.Height() - height) / 2, width, height};
  box.ok_rect = {box.rect.left + (width - 80) / 2, box.rect.bottom() - 40, 80, 26};
}

void TApplication::ShowMessage(const std::string& text, ModalKind kind) {
  shown_messages_.push_back(text);
  if (!main_form_) return;
  TForm& form = *main_form_;
  ModalBox box;
  box.text = text;
  box.kind = kind;
  box.title = Title;
  layout_box(box);
  form.ModalBoxes().push_back(&box);
  form.AddDirty(box.rect);
  // The loop goes on inside the box: timers tick, and handlers may open boxes of their own.
  while (!box.closed) {
    host_.present(form);
    const std::optional<Event> event = events_.wait(timers_.next_due_ms());
    if (event)
      Dispatch(*event);
    else
      FireDueTimers();
  }
  std::erase(form.ModalBoxes(), &box);
  form.AddDirty(box.rect);
}

void TApplication::note_failure(const std::string& reason) {
  if (!failure_) failure_ = reason;
}

void TApplication::ShowException(const std::exception& e) { ShowMessage(e.what(), ModalKind::Error); }

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowException(e);
  }
}

}  // namespace frost
