// replay_parser.cpp: reading a replay file line by line; the first fault stops the reading.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/system/system_places.h"
#include "replay/key_names.h"
#include "replay/replay_script.h"

namespace frost {
namespace {

constexpr std::uint64_t kMaxSeed = std::numeric_limits<std::uint32_t>::max();
// Virtual time is kept to 32 bits of milliseconds (about 49 days), far from any overflow
// of the timers' due times.
constexpr std::uint64_t kMaxTimeMs = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kMaxDisplaySide = 16384;
constexpr std::uint64_t kMinKeyCode = 1;
constexpr std::uint64_t kMaxKeyCode = 254;
// Form pixels: far beyond any screen, far from overflowing an int.
constexpr std::int64_t kMaxMousePixels = 100000;
constexpr std::uint64_t kMaxWindowSide = 100000;
// The high-score file has 27 lines; the reader ignores any after them.
constexpr std::size_t kMaxTableLines = 27;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_digits(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  return true;
}

// Whether the bytes form well-made UTF-8 (no overlong forms, no surrogates).
bool is_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      length = 2;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      code = c & 0x07;
    } else {
      return false;
    }
    if (i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

// One line of the file, taken apart word by word.
class LineReader {
 public:
  LineReader(std::string_view line, int number, const std::string& file)
      : rest_(line), number_(number), file_(file) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw ReplayError(file_ + ":" + std::to_string(number_) + ": " + what);
  }

  // The next word, or "" at the end of the line or where a comment starts.
  std::string_view word() {
    while (!rest_.empty() && is_blank(rest_.front())) rest_.remove_prefix(1);
    std::size_t end = 0;
    while (end < rest_.size() && !is_blank(rest_[end]) && rest_[end] != '#') ++end;
    const std::string_view w = rest_.substr(0, end);
    rest_.remove_prefix(end);
    if (w.empty()) rest_ = {};
    return w;
  }

  // A decimal number in min..max; `what` names it in messages ("the seed").
  std::uint64_t number(const std::string& what, std::uint64_t min, std::uint64_t max) {
    const std::string_view w = word();
    if (w.empty()) fail("expected a number for " + what);
    if (!is_digits(w)) fail("expected a number for " + what + ", got " + quoted(w));
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (error != std::errc{} || end != w.data() + w.size() || value < min || value > max)
      fail(what + " is out of range: " + std::string(w) + " (" + std::to_string(min) + ".." + std::to_string(max) +
           ")");
    return value;
  }

  // A decimal number in min..max that may carry a leading '-'.
  int signed_number(const std::string& what, std::int64_t min, std::int64_t max) {
    const std::string_view w = word();
    if (w.empty()) fail("expected a number for " + what);
    const std::string_view digits = w.starts_with('-') ? w.substr(1) : w;
    if (!is_digits(digits)) fail("expected a number for " + what + ", got " + quoted(w));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (error != std::errc{} || end != w.data() + w.size() || value < min || value > max)
      fail(what + " is out of range: " + std::string(w) + " (" + std::to_string(min) + ".." + std::to_string(max) +
           ")");
    return static_cast<int>(value);
  }

  // The rest of the line after the one blank that follows "text", exactly as written.
  std::string literal_rest() {
    if (rest_.empty() || !is_blank(rest_.front())) return {};
    return std::string(rest_.substr(1));
  }

  void expect_end(std::string_view after) {
    const std::string_view extra = word();
    if (!extra.empty()) fail("unexpected " + quoted(extra) + " after " + quoted(after));
  }

  // Whether the line goes on, before a comment.
  bool at_end() {
    while (!rest_.empty() && is_blank(rest_.front())) rest_.remove_prefix(1);
    return rest_.empty() || rest_.front() == '#';
  }

  int number_of_line() const { return number_; }

 private:
  std::string_view rest_;
  int number_;
  const std::string& file_;
};

TKey parse_key(LineReader& line) {
  const std::string_view name = line.word();
  if (name.empty()) line.fail("expected a key after \"key\"");
  if (const auto key = key_from_name(name)) return *key;
  // A single digit names the digit key; longer numbers are virtual-key codes.
  if (is_digits(name)) {
    std::uint64_t code = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code);
    if (error != std::errc{} || end != name.data() + name.size() || code < kMinKeyCode || code > kMaxKeyCode)
      line.fail("the key code is out of range: " + std::string(name) + " (" + std::to_string(kMinKeyCode) + ".." +
                std::to_string(kMaxKeyCode) + ")");
    return static_cast<TKey>(code);
  }
  line.fail("unknown key " + quoted(name));
}

class Parser {
 public:
  explicit Parser(const std::string& file) : file_(file) {}

  void line(std::string_view text, int number) {
    LineReader line(text, number, file_);
    const std::string_view command = line.word();
    if (command.empty()) return;  // blank or comment only
    if (ended_) line.fail("nothing may follow \"end\"");
    if (!have_seed_ && command != "seed") line.fail("the first command must be \"seed\"");
    if (command == "seed") {
      if (have_seed_) line.fail("\"seed\" given twice");
      script_.seed = static_cast<std::uint32_t>(line.number("the seed", 0, kMaxSeed));
      line.expect_end("seed");
      have_seed_ = true;
    } else if (command == "display") {
      if (have_display_) line.fail("\"display\" given twice");
      if (!script_.commands.empty()) line.fail("\"display\" must come before the first \"at\"");
      script_.display_width = static_cast<int>(line.number("the display width", 1, kMaxDisplaySide));
      script_.display_height = static_cast<int>(line.number("the display height", 1, kMaxDisplaySide));
      line.expect_end("display");
      have_display_ = true;
    } else if (command == "table") {
      table(line);
    } else if (command == "at") {
      at(line);
    } else {
      line.fail("unknown command " + quoted(command));
    }
  }

  ReplayScript finish() {
    if (!have_seed_) throw ReplayError(file_ + ":1: missing \"seed\"");
    return std::move(script_);
  }

 private:
  // "table absent", or one "table TEXT" per line of the file; TEXT is taken literally, as
  // "text" is, so a comment sign or blanks in a name are part of it.
  void table(LineReader& line) {
    if (!script_.commands.empty()) line.fail("\"table\" must come before the first \"at\"");
    const std::string text = line.literal_rest();
    const bool absent_given = script_.table && !script_.table->file_present;
    const bool lines_given = script_.table && script_.table->file_present;
    if (text == "absent") {
      if (absent_given) line.fail("\"table absent\" given twice");
      if (lines_given) line.fail("\"table absent\" and table lines do not mix");
      script_.table.emplace();
      return;
    }
    if (absent_given) line.fail("\"table absent\" and table lines do not mix");
    StartingTable& table = lines_given ? *script_.table : script_.table.emplace();
    if (table.lines.size() == kMaxTableLines)
      line.fail("the table has more than " + std::to_string(kMaxTableLines) + " lines");
    if (!is_utf8(text)) line.fail("the table line is not valid UTF-8");
    table.file_present = true;
    table.lines.push_back(text);
  }

  void at(LineReader& line) {
    ReplayCommand command;
    command.line = line.number_of_line();
    command.at_ms = static_cast<std::int64_t>(line.number("the time", 0, kMaxTimeMs));
    if (command.at_ms < last_time_)
      line.fail("time goes back from " + std::to_string(last_time_) + " to " + std::to_string(command.at_ms));
    last_time_ = command.at_ms;
    const std::string_view action = line.word();
    if (action == "key") {
      command.action = ReplayAction::Key;
      command.key = parse_key(line);
      if (!line.at_end()) {
        const std::string_view more = line.word();
        if (more != "repeat") line.fail("unexpected " + quoted(more) + " after \"key\"");
        key_repeats(line, command);
        return;
      }
    } else if (action == "text") {
      command.action = ReplayAction::Text;
      command.text = line.literal_rest();
      if (command.text.empty()) line.fail("\"text\" needs something to type");
      if (!is_utf8(command.text)) line.fail("the text is not valid UTF-8");
    } else if (action == "dump") {
      command.action = ReplayAction::Dump;
      line.expect_end("dump");
    } else if (action == "end") {
      command.action = ReplayAction::End;
      line.expect_end("end");
      ended_ = true;
    } else if (action == "mouse") {
      const std::string_view what = line.word();
      if (what == "move") {
        command.action = ReplayAction::MouseMove;
      } else if (what == "down") {
        command.action = ReplayAction::MouseDown;
      } else if (what == "up") {
        command.action = ReplayAction::MouseUp;
      } else if (what.empty()) {
        line.fail("expected \"move\", \"down\" or \"up\" after \"mouse\"");
      } else {
        line.fail("unknown mouse action " + quoted(what) + " (move, down or up)");
      }
      command.x = line.signed_number("the mouse x", -kMaxMousePixels, kMaxMousePixels);
      command.y = line.signed_number("the mouse y", -kMaxMousePixels, kMaxMousePixels);
      line.expect_end("mouse " + std::string(what));
    } else if (action == "focus") {
      const std::string_view what = line.word();
      if (what == "lost") {
        command.action = ReplayAction::FocusLost;
      } else if (what == "gained") {
        command.action = ReplayAction::FocusGained;
      } else if (what.empty()) {
        line.fail("expected \"lost\" or \"gained\" after \"focus\"");
      } else {
        line.fail("unknown focus change " + quoted(what) + " (lost or gained)");
      }
      line.expect_end("focus " + std::string(what));
    } else if (action == "resize") {
      command.action = ReplayAction::Resize;
      command.x = static_cast<int>(line.number("the window width", 1, kMaxWindowSide));
      command.y = static_cast<int>(line.number("the window height", 1, kMaxWindowSide));
      line.expect_end("resize");
    } else if (action == "close") {
      command.action = ReplayAction::Close;
      line.expect_end("close");
    } else if (action == "stall") {
      command.action = ReplayAction::Stall;
      command.x = static_cast<int>(line.number("the stall", 0, std::numeric_limits<int>::max()));
      line.expect_end("stall");
    } else if (action.empty()) {
      line.fail("expected a command after the time");
    } else {
      line.fail("unknown command " + quoted(action));
    }
    script_.commands.push_back(std::move(command));
  }

  // "repeat D1 D2 ...": the same key again D1 ms after it, D2 ms after that, and so on, as a
  // held key's repeats come; each is a key command of its own, on this line.
  void key_repeats(LineReader& line, ReplayCommand command) {
    if (line.at_end()) line.fail("expected a number for the repeat after \"repeat\"");
    script_.commands.push_back(command);
    while (!line.at_end()) {
      const auto gap = static_cast<std::int64_t>(line.number("the repeat", 0, kMaxTimeMs));
      if (command.at_ms + gap > static_cast<std::int64_t>(kMaxTimeMs))
        line.fail("the repeat goes past the last time: " + std::to_string(command.at_ms + gap));
      command.at_ms += gap;
      script_.commands.push_back(command);
    }
    last_time_ = command.at_ms;
  }

  const std::string& file_;
  ReplayScript script_;
  bool have_seed_ = false;
  bool have_display_ = false;
  bool ended_ = false;
  std::int64_t last_time_ = 0;
};

}  // namespace

ReplayScript parse_replay(std::string_view text, const std::string& file_name) {
  // A byte-order mark is what some editors put in front of UTF-8; it is not a command.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Parser parser(file_name);
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    parser.line(line, ++number);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parser.finish();
}

ReplayScript read_replay_file(const std::string& path) {
  // Plain C reading, so that a pipe (/dev/stdin) works and a folder is refused.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(open_c_file(path, "rb"), &std::fclose);
  std::string bytes;
  if (file) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  }
  if (!file || std::ferror(file.get()))
    throw ReplayError(path + ":0: cannot be read (" + std::strerror(errno) + ")");
  return parse_replay(bytes, path);
}

}  // namespace frost
