// replay_writer.h: a replay file written as its commands come, so that a long recording is
// kept as its text, a few bytes a command, and never as a list of commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "replay/replay_script.h"

namespace frost {

class ReplayWriter {
 public:
  ReplayWriter(std::uint32_t seed, std::optional<StartingTable> table);
  void set_display(int width, int height);

  // Commands in the order they run; parse_replay reads the text back to the same commands.
  void add(const ReplayCommand& command);
  std::string text() const;

 private:
  void end_open_line();

  ReplayScript header_;  // the seed, the display and the table; no commands
  std::string body_;
  std::optional<ReplayCommand> open_key_;  // the key whose line may take a repeat
  int repeats_ = 0;
};

}  // namespace frost
