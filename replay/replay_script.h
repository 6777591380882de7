// replay_script.h: a replay file as a list of commands on virtual time, and reading one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace frost {

enum class ReplayAction : std::uint8_t { Key, Text, Dump, End };

struct ReplayCommand {
  std::int64_t at_ms = 0;
  ReplayAction action = ReplayAction::Dump;
  TKey key = 0;      // Key: the virtual-key code
  std::string text;  // Text: UTF-8, exactly as the file has it
  int line = 0;      // where the file gives it, for messages

  friend bool operator==(const ReplayCommand&, const ReplayCommand&) = default;
};

inline constexpr int kDefaultDisplayWidth = 1280;
inline constexpr int kDefaultDisplayHeight = 1024;

struct ReplayScript {
  std::uint32_t seed = 0;
  int display_width = kDefaultDisplayWidth;
  int display_height = kDefaultDisplayHeight;
  std::vector<ReplayCommand> commands;  // file order, which is also time order
};

// What is wrong with a replay file; what() reads "FILE:LINE: what is wrong" (line 0 when the
// file as a whole cannot be read).
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ReplayError for the first fault; `file_name` only names the file in the message.
ReplayScript parse_replay(std::string_view text, const std::string& file_name);
ReplayScript read_replay_file(const std::string& path);

}  // namespace frost
