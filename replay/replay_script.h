// replay_script.h: a replay file as a list of commands on virtual time, and reading one.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/keys.h"

namespace frost {

enum class ReplayAction : std::uint8_t {
  Key,          // at T key NAME
  Text,         // at T text TEXT
  Dump,         // at T dump
  End,          // at T end
  MouseMove,    // at T mouse move X Y       (form pixels)
  MouseDown,    // at T mouse down X Y
  MouseUp,      // at T mouse up X Y
  FocusLost,    // at T focus lost
  FocusGained,  // at T focus gained        (the window is activated again)
  Resize,       // at T resize WIDTH HEIGHT  (form pixels)
  Close,        // at T close               (the desktop asks the window to close)
  Stall,        // at T stall MS            (a note: MS ms of real time left out of virtual time)
};

struct ReplayCommand {
  std::int64_t at_ms = 0;
  ReplayAction action = ReplayAction::Dump;
  TKey key = 0;      // Key: the virtual-key code
  std::string text;  // Text: UTF-8, exactly as the file has it
  int x = 0;         // MouseMove, MouseDown, MouseUp: x; Resize: width; Stall: milliseconds
  int y = 0;         // MouseMove, MouseDown, MouseUp: y; Resize: height
  int line = 0;      // where the file gives it, for messages

  friend bool operator==(const ReplayCommand&, const ReplayCommand&) = default;
};

inline constexpr int kDefaultDisplayWidth = 1280;
inline constexpr int kDefaultDisplayHeight = 1024;

// The high-score table a recorded session started from. A replay that carries one runs in a
// scratch folder holding that table, never on the player's own file.
struct StartingTable {
  bool file_present = false;       // "table absent": the session found no readable file
  std::vector<std::string> lines;  // "table TEXT", one per line of the file, UTF-8
  friend bool operator==(const StartingTable&, const StartingTable&) = default;
};

struct ReplayScript {
  std::uint32_t seed = 0;
  int display_width = kDefaultDisplayWidth;
  int display_height = kDefaultDisplayHeight;
  std::optional<StartingTable> table;   // nothing: the working folder's own table, as today
  std::vector<ReplayCommand> commands;  // file order, which is also time order
  friend bool operator==(const ReplayScript&, const ReplayScript&) = default;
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

// The script as a replay file that parse_replay reads back to an equal script: the header
// (seed, display, table), then an "at" line per command, a held key's repeats on its line.
std::string write_replay(const ReplayScript& script);

}  // namespace frost
