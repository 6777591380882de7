// high_score_fuzz.cpp: libFuzzer target for the high-score file reader, which never fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "screens/high_score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const frost::HighScoreTable table = frost::read_high_score_file(bytes);
  // Written back and read again, a table must come out as it went in.
  const frost::HighScoreTable again = frost::read_high_score_file(frost::write_high_score_file(table));
  if (again.numbers != table.numbers) std::abort();
  return 0;
}
