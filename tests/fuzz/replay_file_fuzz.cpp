// replay_file_fuzz.cpp: libFuzzer target for the replay file reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "replay/replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    frost::parse_replay(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.replay");
  } catch (const frost::ReplayError&) {
    // A refused file is the expected answer to most inputs.
  }
  return 0;
}
