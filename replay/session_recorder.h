// session_recorder.h: a live session written down as a replay: its seed, the display, the
// high-score table it started from and every input at the virtual time it took effect, so
// that frostvale --replay plays the same game to the same end.
#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/events.h"
#include "platform/widgets/form.h"
#include "replay/replay_script.h"
#include "replay/replay_writer.h"

namespace frost {

// The table in the working folder as the game is about to read it.
StartingTable current_starting_table();

class SessionRecorder {
 public:
  SessionRecorder(std::uint32_t seed, StartingTable table);

  // Every event the loop hands the window, at its virtual time, before the window handles
  // it. The window's first size and its first activation are the replay's own start; a
  // mouse move is kept only where a handler hears it.
  void note(std::int64_t at_ms, const Event& event, TForm& form);
  // Real time the loop left out of virtual time.
  void note_stall(std::int64_t at_ms, std::int64_t stalled_ms);

  // The recording as a replay file. It is kept as text as the session goes, a few bytes an
  // input, so an hour's play stays small.
  std::string text() const { return writer_.text(); }
  // The same, ending at `at_ms`: the session up to that moment, to hand to someone else.
  std::string text_ending_at(std::int64_t at_ms) const;

 private:
  void add(std::int64_t at_ms, ReplayAction action, int x = 0, int y = 0, TKey key = 0, std::string text = {});

  ReplayWriter writer_;
  bool sized_ = false;
  bool activated_ = false;
};

}  // namespace frost
