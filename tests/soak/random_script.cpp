// random_script.cpp: the mix of commands a restless player gives.
#include "tests/soak/random_script.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/random.h"

namespace frost::soak {
namespace {

// Every key the game reads, and the editing keys of the name box.
constexpr std::array<TKey, 14> kGameKeys{VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN,  'P',     VK_F1,     VK_F2,
                                         VK_ESCAPE, VK_RETURN, VK_SPACE, VK_BACK, VK_DELETE, VK_HOME, VK_END};

// Names no one would type, all valid UTF-8 as text input is: empty-looking, too long, outside
// Windows-1252, quotes and escapes the table and the dump must survive.
constexpr std::array<std::string_view, 12> kOddTexts{
    " ",
    "Eve",
    "\xC3\xA9\xC3\xB1\xC3\x9F",                  // é ñ ß: inside Windows-1252
    "\xE2\x82\xAC\xE2\x80\x9C",                  // € “: Windows-1252 has them at 0x80..0x9F
    "\xF0\x9F\x8E\x84\xE2\x9B\x84",              // emoji: outside it
    "\xE4\xB8\xAD\xE6\x96\x87",                  // CJK
    "\"quoted\" \\back\\slash",
    "# not a comment",
    "\ttab",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "0123456789",
    "highscr.qwe\x7F",
};

class ScriptMaker {
 public:
  ScriptMaker(std::uint32_t seed, int commands) : random_(seed), wanted_(commands) {
    script_.seed = seed;
  }

  ReplayScript make() {
    while (given_ < wanted_) step();
    return std::move(script_);
  }

 private:
  int draw(int n) { return random_.Draw(n); }

  void wait(std::int64_t ms) {
    // Lone checks on the way, so the state between commands is looked at as well.
    const std::int64_t end = now_ + ms;
    while (now_ + 40 < end && draw(4) == 0) {
      now_ += 1 + draw(static_cast<int>(end - now_ - 1));
      check();
    }
    now_ = end;
  }

  void check() { script_.commands.push_back({now_, ReplayAction::Dump, 0, {}, 0}); }

  void key(TKey k) {
    script_.commands.push_back({now_, ReplayAction::Key, k, {}, 0});
    check();
    ++given_;
  }

  void text(std::string_view t) {
    script_.commands.push_back({now_, ReplayAction::Text, 0, std::string(t), 0});
    check();
    ++given_;
  }

  TKey any_key() {
    switch (draw(20)) {
      case 0: return static_cast<TKey>('A' + draw(26));
      case 1: return static_cast<TKey>('0' + draw(10));
      default: return kGameKeys[draw(kGameKeys.size())];
    }
  }

  // Moves and rotations come far more often than the menu keys; Esc, which ends a session
  // once it reaches the intro, comes seldom.
  TKey played_key() {
    const int roll = draw(100);
    if (roll < 20) return VK_LEFT;
    if (roll < 40) return VK_RIGHT;
    if (roll < 58) return VK_UP;
    if (roll < 72) return VK_DOWN;
    if (roll < 77) return 'P';
    if (roll < 84) return VK_F1;
    if (roll < 88) return VK_F2;
    if (roll < 94) return VK_RETURN;
    if (roll < 96) return VK_SPACE;
    if (roll < 97) return draw(4) == 0 ? VK_ESCAPE : VK_F1;
    return any_key();
  }

  void step() {
    const int roll = draw(100);
    if (roll < 55) {
      wait(draw(400));
      key(played_key());
    } else if (roll < 70) {
      // Auto-repeat: one key again and again, 30 to 35 ms apart (or all at once).
      const TKey k = draw(5) == 0 ? any_key() : kGameKeys[draw(4)];
      const int gap = draw(4) == 0 ? 0 : 30 + draw(6);
      for (int n = 5 + draw(25); n > 0; --n) {
        key(k);
        wait(gap);
      }
    } else if (roll < 80) {
      // A fast drop, then moves in the moments the piece lands and the next one spawns.
      key(VK_DOWN);
      for (int n = 3 + draw(12); n > 0; --n) {
        wait(draw(60));
        key(draw(2) == 0 ? VK_UP : kGameKeys[draw(4)]);
      }
    } else if (roll < 88) {
      // A name: odd text, some editing, Enter.
      wait(draw(300));
      for (int n = 1 + draw(3); n > 0; --n) text(kOddTexts[draw(kOddTexts.size())]);
      if (draw(2) == 0) key(kGameKeys[8 + draw(6)]);
      key(VK_RETURN);
    } else if (roll < 98) {
      // A quiet spell: a game can run to its end, a pop-up float away.
      wait(1000 + draw(6000));
      key(played_key());
    } else if (draw(2) == 0) {
      wait(draw(20000));
      key(played_key());
    } else {
      // Long enough for the intro music to come back after a game over.
      wait(20000 + draw(40000));
      key(played_key());
    }
  }

  Random random_;
  int wanted_;
  int given_ = 0;
  std::int64_t now_ = 0;
  ReplayScript script_;
};

// By name: a single digit on a key line is the digit key, not a code ("key 8" is '8', not
// Backspace), so a number is only written for a key that has no name.
std::string key_word(TKey key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  switch (key) {
    case VK_F1: return "F1";
    case VK_F2: return "F2";
    case VK_ESCAPE: return "Escape";
    case VK_LEFT: return "Left";
    case VK_RIGHT: return "Right";
    case VK_UP: return "Up";
    case VK_DOWN: return "Down";
    case VK_RETURN: return "Return";
    case VK_SPACE: return "Space";
    case VK_BACK: return "Backspace";
    case VK_DELETE: return "Delete";
    case VK_HOME: return "Home";
    case VK_END: return "End";
    default: return std::to_string(key);
  }
}

}  // namespace

ReplayScript random_script(std::uint32_t seed, int commands) { return ScriptMaker(seed, commands).make(); }

void write_replay_file(std::ostream& out, const ReplayScript& script) {
  out << "seed " << script.seed << "\ndisplay " << script.display_width << ' ' << script.display_height << '\n';
  for (const ReplayCommand& c : script.commands) {
    out << "at " << c.at_ms << ' ';
    switch (c.action) {
      case ReplayAction::Key: out << "key " << key_word(c.key); break;
      case ReplayAction::Text: out << "text " << c.text; break;
      case ReplayAction::Dump: out << "dump"; break;
      case ReplayAction::End: out << "end"; break;
    }
    out << '\n';
  }
}

}  // namespace frost::soak
