// application.h: TApplication: the message loop, the timers, message boxes and error reports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/bitmap_reader.h"
#include "platform/widgets/clock.h"
#include "platform/widgets/event_source.h"
#include "platform/widgets/modal_box.h"
#include "platform/widgets/text_measurer.h"
#include "platform/widgets/timer_list.h"

namespace frost {

class TForm;
class WindowHost;

class TApplication {
 public:
  TApplication(const Clock& clock, EventSource& events, WindowHost& host);
  ~TApplication();

  std::string Title;

  const Clock& clock() const { return clock_; }
  TimerList& timers() { return timers_; }
  WindowHost& host() { return host_; }
  TextMeasurer& measurer() { return *measurer_; }
  void set_measurer(TextMeasurer* m) { measurer_ = m ? m : &approximate_; }
  // Throws BitmapError while the program has given none.
  const BitmapReader& bitmap_reader() const;
  void set_bitmap_reader(const BitmapReader* reader) { bitmap_reader_ = reader; }

  // Shows the main form, lets it activate and runs the loop until it closes.
  void Run(TForm& main_form);
  // The first half of Run: show and activate, without looping (tests drive the loop).
  void Start(TForm& main_form);
  // Handles one event as the loop would.
  void Dispatch(const Event& event);
  // Fires the timers that are due now.
  void FireDueTimers();
  // Runs the loop until `done` holds or the main form is closed.
  void RunUntil(const std::function<bool()>& done);

  // A modal box with an OK button; the loop goes on (timers tick) until it is closed.
  void ShowMessage(const std::string& text, ModalKind kind = ModalKind::Message);
  // The standard error report of an exception that escaped a handler.
  void ShowException(const std::exception& e);
  // Runs a handler; an exception ends it and is reported, and the program goes on.
  void Guard(const std::function<void()>& handler);

  // Appends a line per tick of the timer named `timer_name` to the file at `path`: the
  // interval and how many microseconds after its due time the tick began. `real_us_of_due`
  // gives a due time on the loop's clock in steady_clock's microseconds. Throws
  // std::runtime_error when the file cannot be opened.
  void LogTimerLateness(const std::string& timer_name, const std::string& path,
                        std::function<std::int64_t(std::int64_t)> real_us_of_due);

  // Every message box text shown so far, oldest first (for tests and diagnostics).
  const std::vector<std::string>& shown_messages() const { return shown_messages_; }

  // Why the program, once its window has closed, ends in failure: a data file missing or
  // damaged. Only the first reason is kept; what fails after it follows from it. The loop
  // and its boxes go on as before: the reason is for whoever runs the program.
  void note_failure(const std::string& reason);
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  void layout_box(ModalBox& box);
  bool route_to_modal(const Event& event);

  const Clock& clock_;
  EventSource& events_;
  WindowHost& host_;
  TimerList timers_;
  ApproximateTextMeasurer approximate_;
  TextMeasurer* measurer_ = &approximate_;
  const BitmapReader* bitmap_reader_ = nullptr;
  TForm* main_form_ = nullptr;
  std::vector<std::string> shown_messages_;
  std::optional<std::string> failure_;
};

}  // namespace frost
