// replay_file_fuzz.cpp: libFuzzer target for the replay file reader, and for the writer: what
// the reader accepts, written again, reads back to the same script.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "replay/replay_script.h"

namespace {

// The writer turns a CR inside a text or a table line into '?' (a file line cannot hold one).
void as_written(frost::ReplayScript& script) {
  const auto mark = [](std::string& s) { std::replace(s.begin(), s.end(), '\r', '?'); };
  if (script.table)
    for (std::string& line : script.table->lines) mark(line);
  for (frost::ReplayCommand& command : script.commands) {
    mark(command.text);
    command.line = 0;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  frost::ReplayScript script;
  try {
    script = frost::parse_replay(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.replay");
  } catch (const frost::ReplayError&) {
    return 0;  // a refused file is the expected answer to most inputs
  }
  frost::ReplayScript again = frost::parse_replay(frost::write_replay(script), "written.replay");
  as_written(script);
  as_written(again);
  if (!(again == script)) std::abort();
  return 0;
}
