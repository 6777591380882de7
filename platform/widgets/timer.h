// timer.h: TTimer: Enabled, Interval, OnTimer; its ticks come from the message loop.
#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/component.h"
#include "platform/widgets/handlers.h"

namespace frost {

class TimerList;

class TTimer : public TComponent {
 public:
  TTimer(std::string name, TimerList& list);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  // Enabling restarts the period; setting the value it already has changes nothing.
  void SetEnabled(bool v);
  int Interval() const { return interval_ms_; }
  // A different interval restarts the period; the same one changes nothing.
  void SetInterval(int interval_ms);

  TNotifyEvent OnTimer;

  // When the next tick is due, for the loop; meaningful only while Running().
  std::int64_t due_ms() const { return due_ms_; }
  bool Running() const { return enabled_ && interval_ms_ > 0; }

 private:
  friend class TimerList;
  void restart_period();

  TimerList& list_;
  bool enabled_ = true;
  int interval_ms_ = 1000;
  std::int64_t due_ms_ = 0;
};

}  // namespace frost
