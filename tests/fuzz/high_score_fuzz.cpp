// high_score_fuzz.cpp: libFuzzer target for the high-score file reader, which never fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "screens/high_score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const frost::HighScoreTable table = frost::read_high_score_file(bytes);
  // Written back and read again, a table must come out as it went in.
  const std::string written = frost::write_high_score_file(table);
  const frost::HighScoreTable again = frost::read_high_score_file(written);
  if (again.numbers != table.numbers) std::abort();
  // Whatever was read, what is written is a table: a damaged file is kept once, not at every save.
  if (!frost::holds_high_score_table(written)) std::abort();
  return 0;
}
