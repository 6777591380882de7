// session_recorder.cpp: turning the loop's events into replay commands.
#include "replay/session_recorder.h"

#include <optional>
#include <string_view>
#include <variant>

#include "screens/high_score_file.h"
#include "screens/windows_1252.h"

namespace frost {

StartingTable current_starting_table() {
  StartingTable table;
  const std::optional<std::string> bytes = load_high_score_bytes();
  if (!bytes) return table;
  table.file_present = true;
  // The lines as the game reads them: what it makes of a damaged file is what it starts
  // from, and the replay's copy must give it the same.
  const std::string normal = write_high_score_file(read_high_score_file(*bytes));
  std::string_view rest = normal;
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    table.lines.push_back(from_windows_1252(std::string(rest.substr(0, end))));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
  }
  return table;
}

SessionRecorder::SessionRecorder(std::uint32_t seed, StartingTable table) : writer_(seed, std::move(table)) {}

void SessionRecorder::add(std::int64_t at_ms, ReplayAction action, int x, int y, TKey key, std::string text) {
  ReplayCommand command;
  command.at_ms = at_ms;
  command.action = action;
  command.key = key;
  command.text = std::move(text);
  command.x = x;
  command.y = y;
  writer_.add(command);
}

void SessionRecorder::note(std::int64_t at_ms, const Event& event, TForm& form) {
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, KeyDownEvent>) {
          add(at_ms, ReplayAction::Key, 0, 0, e.key);
        } else if constexpr (std::is_same_v<E, TextInputEvent>) {
          add(at_ms, ReplayAction::Text, 0, 0, 0, e.text);
        } else if constexpr (std::is_same_v<E, MouseMoveEvent>) {
          // A move that no handler hears changes nothing; the pointer is the desktop's.
          if (!form.ModalBoxes().empty() || !form.ControlAt({e.x, e.y})->OnMouseMove) return;
          add(at_ms, ReplayAction::MouseMove, e.x, e.y);
        } else if constexpr (std::is_same_v<E, MouseButtonEvent>) {
          add(at_ms, e.down ? ReplayAction::MouseDown : ReplayAction::MouseUp, e.x, e.y);
        } else if constexpr (std::is_same_v<E, ResizeEvent>) {
          if (!sized_ && !activated_) {
            // The size the window opened at: the replay's display.
            sized_ = true;
            writer_.set_display(e.width, e.height);
            return;
          }
          add(at_ms, ReplayAction::Resize, e.width, e.height);
        } else if constexpr (std::is_same_v<E, ActivateEvent>) {
          // The first activation is the replay's own start, at 0; the window hears no other.
          if (activated_) add(at_ms, ReplayAction::FocusGained);
          activated_ = true;
        } else if constexpr (std::is_same_v<E, FocusLostEvent>) {
          add(at_ms, ReplayAction::FocusLost);
        } else if constexpr (std::is_same_v<E, CloseRequestEvent>) {
          add(at_ms, ReplayAction::Close);
        }
        // An exposure only repaints.
      },
      event);
}

std::string SessionRecorder::text_ending_at(std::int64_t at_ms) const {
  ReplayWriter ended = writer_;
  ReplayCommand end;
  end.at_ms = at_ms;
  end.action = ReplayAction::End;
  ended.add(end);
  return ended.text();
}

void SessionRecorder::note_stall(std::int64_t at_ms, std::int64_t stalled_ms) {
  add(at_ms, ReplayAction::Stall, static_cast<int>(std::min<std::int64_t>(stalled_ms, INT32_MAX)));
}

}  // namespace frost
