// watch_pacer.h: a replay's schedule held back to real time for a viewer, who steers the
// playback and nothing else: Space pauses and resumes, Right doubles the speed up to 8 times,
// Left halves it down to 1, Esc or closing the window ends it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/widgets/clock.h"
#include "platform/widgets/event_source.h"
#include "replay/replay_schedule.h"

namespace frost {

class WatchPacer final : public EventSource {
 public:
  static constexpr int kMaxSpeed = 8;

  // `viewer` is the window's own input, read only here; `game_clock` the replay's virtual
  // clock; `real_clock` the one `viewer` waits on.
  WatchPacer(ReplaySchedule& schedule, EventSource& viewer, const Clock& game_clock, const Clock& real_clock);

  // Waits in real time until the game's next moment has come at the current speed, then
  // hands out what the replay's schedule gives. Throws ReplayFinished once the viewer ends.
  std::optional<Event> wait(std::optional<std::int64_t> deadline_ms) override;

  int speed() const { return speed_; }
  bool paused() const { return paused_; }
  bool ended_by_viewer() const { return ended_; }
  // Told of every change of speed or pause, for the title and the sound.
  void set_change_observer(std::function<void()> observer) { on_change_ = std::move(observer); }

 private:
  void pace_until(std::int64_t virtual_ms);
  void handle_viewer(const Event& event);
  void anchor();
  void anchor_at(std::int64_t virtual_ms);
  // The game time the playback has reached by the real clock.
  std::int64_t position_ms() const;

  ReplaySchedule& schedule_;
  EventSource& viewer_;
  const Clock& game_clock_;
  const Clock& real_clock_;
  int speed_ = 1;
  bool paused_ = false;
  bool ended_ = false;
  bool anchored_ = false;
  std::int64_t origin_real_ms_ = 0;
  std::int64_t origin_virtual_ms_ = 0;
  std::function<void()> on_change_;
};

}  // namespace frost
