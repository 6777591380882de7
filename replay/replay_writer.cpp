// replay_writer.cpp: a script as the replay file that reads back to it.
#include "replay/replay_writer.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "replay/key_names.h"

namespace frost {
namespace {

// A text or a table line is the rest of its line, so it cannot hold a line end: each CR and LF
// becomes '?', as the high-score file itself does with a name that holds one.
std::string one_line(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
  return line;
}

// The parser's ranges; a value outside them is brought to the nearest edge, so that the file
// always reads back.
int clamped(int value, int min, int max) { return std::clamp(value, min, max); }
constexpr int kMousePixels = 100000;
constexpr int kWindowSide = 100000;

void write_table(std::ostream& out, const StartingTable& table) {
  if (!table.file_present) {
    out << "table absent\n";
    return;
  }
  // An empty file and a file of one empty line give the same table; only the second can be
  // written. A line that reads "absent" would be taken for the mark of a missing file, so it
  // gets a blank after it (the names are shown, and a trailing blank is not seen). Lines after
  // the 27th are not read by the game and not written.
  if (table.lines.empty()) out << "table\n";
  const std::size_t count = std::min<std::size_t>(table.lines.size(), 27);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string line = one_line(table.lines[i]);
    out << "table";
    if (!line.empty()) out << ' ' << line << (line == "absent" ? " " : "");
    out << '\n';
  }
}

constexpr int kRepeatsALine = 24;

}  // namespace

ReplayWriter::ReplayWriter(std::uint32_t seed, std::optional<StartingTable> table) {
  header_.seed = seed;
  header_.table = std::move(table);
}

void ReplayWriter::set_display(int width, int height) {
  header_.display_width = width;
  header_.display_height = height;
}

void ReplayWriter::add(const ReplayCommand& c) {
  // A held key's repeats share its line, a few characters each instead of a line each.
  if (open_key_ && c.action == ReplayAction::Key && c.key == open_key_->key && c.at_ms >= open_key_->at_ms &&
      repeats_ < kRepeatsALine) {
    body_ += (repeats_++ == 0 ? " repeat " : " ") + std::to_string(c.at_ms - open_key_->at_ms);
    open_key_->at_ms = c.at_ms;
    return;
  }
  end_open_line();
  const std::string at = "at " + std::to_string(c.at_ms) + ' ';
  std::ostringstream out;
  switch (c.action) {
    case ReplayAction::Key:
      // Code 0 and codes above 254 are no keys any keyboard sends.
      if (c.key < 1 || c.key > 254) break;
      out << at << "key " << key_word(c.key);
      open_key_ = c;
      repeats_ = 0;
      break;
    case ReplayAction::Text:
      // Empty text types nothing, and the file has no way to say it.
      if (!c.text.empty()) out << at << "text " << one_line(c.text) << '\n';
      break;
    case ReplayAction::Dump: out << at << "dump\n"; break;
    case ReplayAction::End: out << at << "end\n"; break;
    case ReplayAction::MouseMove:
    case ReplayAction::MouseDown:
    case ReplayAction::MouseUp: {
      const char* what = c.action == ReplayAction::MouseMove ? "move" : c.action == ReplayAction::MouseDown ? "down" : "up";
      out << at << "mouse " << what << ' ' << clamped(c.x, -kMousePixels, kMousePixels) << ' '
          << clamped(c.y, -kMousePixels, kMousePixels) << '\n';
      break;
    }
    case ReplayAction::FocusLost: out << at << "focus lost\n"; break;
    case ReplayAction::FocusGained: out << at << "focus gained\n"; break;
    case ReplayAction::Resize:
      out << at << "resize " << clamped(c.x, 1, kWindowSide) << ' ' << clamped(c.y, 1, kWindowSide) << '\n';
      break;
    case ReplayAction::Close: out << at << "close\n"; break;
    case ReplayAction::Stall: out << at << "stall " << std::max(c.x, 0) << '\n'; break;
  }
  body_ += out.str();
}

void ReplayWriter::end_open_line() {
  if (!open_key_) return;
  body_ += '\n';
  open_key_.reset();
}

std::string ReplayWriter::text() const {
  std::ostringstream out;
  out << "seed " << header_.seed << "\ndisplay " << header_.display_width << ' ' << header_.display_height << '\n';
  if (header_.table) write_table(out, *header_.table);
  out << body_;
  if (open_key_) out << '\n';
  return out.str();
}

std::string write_replay(const ReplayScript& script) {
  ReplayWriter writer(script.seed, script.table);
  writer.set_display(script.display_width, script.display_height);
  for (const ReplayCommand& c : script.commands) writer.add(c);
  return writer.text();
}

}  // namespace frost
