// replay_runner.cpp: a replay file run on the headless main window to its end.
#include "replay/replay_runner.h"

#include <optional>

#include "replay/replay_window.h"
#include "replay/table_folder.h"

namespace frost {

void run_replay(const ReplayScript& script, const MakeWindow& make_window, std::ostream& out) {
  // A recorded session brings the table it started from; it plays on a copy of that.
  std::optional<TableFolder> scratch;
  if (script.table) scratch.emplace(*script.table);
  // The dump commands come only once the loop runs, when the window is whole.
  ReplayWindow window(script, make_window, [&] { window.write_dump(out); });
  if (window.run() == ReplayEnding::WindowClosed) out << "closed at " << window.now_ms() << '\n';
  window.write_dump(out);
}

int run_replay_file(const std::string& path, const MakeWindow& make_window, std::ostream& out, std::ostream& err) {
  ReplayScript script;
  try {
    script = read_replay_file(path);
  } catch (const ReplayError& e) {
    err << "frostvale: " << e.what() << '\n';
    return 2;
  }
  run_replay(script, make_window, out);
  out.flush();
  return 0;
}

}  // namespace frost
