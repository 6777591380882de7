// command_line.h: what the program was asked to do.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace frost {

enum class RunMode { Play, Replay, Watch, Help, Version };

struct CommandLine {
  RunMode mode = RunMode::Play;
  std::string replay_file;                   // Replay, Watch
  std::optional<std::string> record_file;    // Play: where the session goes (else last-session.replay)
  std::optional<std::string> dump_on_exit;   // Play, Watch: the final state dump, for tests
};

struct CommandLineError {
  std::string what;
};

// Throws CommandLineError naming what is wrong.
CommandLine parse_command_line(const std::vector<std::string>& args);

extern const std::string kUsage;

}  // namespace frost
