// random_script.cpp: the mix of commands a restless player gives.
#include "tests/soak/random_script.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/widgets/keys.h"
#include "platform/widgets/random.h"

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
  ScriptMaker(std::uint32_t seed, int commands)
      : random_(seed), wanted_(commands), targets_(mouse_targets(kDefaultDisplayWidth, kDefaultDisplayHeight)) {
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

  void give(ReplayAction action, int x = 0, int y = 0) {
    ReplayCommand command{now_, action, 0, {}, x, y, 0};
    script_.commands.push_back(std::move(command));
    check();
    ++given_;
  }

  // A point inside the target, now and then on its very edge.
  TPoint point_in(const TRect& r) {
    if (draw(8) == 0) return {r.left + (draw(2) == 0 ? 0 : r.width - 1), r.top + draw(r.height)};
    return {r.left + draw(r.width), r.top + draw(r.height)};
  }

  const MouseTarget& target(bool moves_only) {
    for (;;) {
      const MouseTarget& t = targets_[draw(static_cast<int>(targets_.size()))];
      if (moves_only && !t.hears_moves) continue;
      // The quit picture, once shown, ends the session as Esc does, so it comes as seldom.
      if (t.name == "ImageQuit" && draw(16) != 0) continue;
      return t;
    }
  }

  // The mouse as a player uses it: over the pictures that hear it, a click (press, a short
  // hold, release) on a control, sometimes a release elsewhere, which clicks nothing.
  void mouse() {
    if (draw(3) == 0) {
      for (int n = 1 + draw(6); n > 0; --n) {
        const TPoint p = point_in(target(true).rect);
        give(ReplayAction::MouseMove, p.x, p.y);
        wait(draw(4) == 0 ? 0 : 16 + draw(40));
      }
      return;
    }
    const TPoint p = point_in(target(false).rect);
    give(ReplayAction::MouseMove, p.x, p.y);
    wait(draw(100));
    give(ReplayAction::MouseDown, p.x, p.y);
    wait(draw(4) == 0 ? 0 : 40 + draw(120));
    const TPoint up = draw(10) == 0 ? point_in(target(false).rect) : p;
    give(ReplayAction::MouseUp, up.x, up.y);
  }

  // Another window comes forward and goes again; keys may come in between, and once in a
  // while the focus comes back without having gone.
  void focus() {
    if (draw(10) == 0) {
      give(ReplayAction::FocusGained);
      return;
    }
    give(ReplayAction::FocusLost);
    for (int n = draw(3); n > 0; --n) {
      wait(draw(500));
      key(played_key());
    }
    wait(draw(3000));
    give(ReplayAction::FocusGained);
  }

  // The window is made smaller or larger for a while, then given the display's size again,
  // so that the targets are where they were.
  void resize() {
    give(ReplayAction::Resize, 320 + draw(2000), 240 + draw(1400));
    wait(draw(2000));
    if (draw(3) == 0) key(played_key());
    wait(draw(500));
    give(ReplayAction::Resize, script_.display_width, script_.display_height);
  }

  void live_play() {
    const int roll = draw(200);
    wait(draw(400));
    if (roll < 140) {
      mouse();
    } else if (roll < 176) {
      focus();
    } else if (roll < 190) {
      resize();
    } else if (roll < 199) {
      give(ReplayAction::Stall, 1000 + draw(60000));
    } else {
      give(ReplayAction::Close);
    }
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
    if (draw(100) < 12) {
      live_play();
      return;
    }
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
  std::vector<MouseTarget> targets_;
};

}  // namespace

ReplayScript random_script(std::uint32_t seed, int commands) { return ScriptMaker(seed, commands).make(); }

std::vector<MouseTarget> mouse_targets(int w, int h) {
  // FormResize: the intro and the high-score panel centred, halves truncated.
  const int intro_left = w / 2 - 1280 / 2, intro_top = h / 2 - 768 / 2;
  const int high_left = w / 2 - 440 / 2, high_top = h / 2 - 560 / 2;
  return {
      {"ImageStart", {8, 92, 121, 30}, false},
      {"ImageHigh", {47, 142, 119, 30}, false},
      {"ImageQuit", {47, 234, 120, 31}, false},
      {"Imagemusic", {14, 337, 115, 31}, false},
      {"LabelOnOff", {25, 432, 63, 20}, false},
      {"panelbilder", {784, 72, 137, 161}, false},
      {"PanelIntro", {intro_left, intro_top, 1280, 768}, true},
      {"Img1", {intro_left + 88, intro_top + 8, 105, 105}, true},
      {"Img", {intro_left + 72, intro_top - 40, 105, 105}, true},
      {"Hightext", {high_left + 151, high_top + 277, 132, 21}, false},
      {"Buttonok", {high_left + 142 + 15, high_top + 299 + 7, 123, 34}, false},
  };
}

void write_replay_file(std::ostream& out, const ReplayScript& script) { out << write_replay(script); }

}  // namespace frost::soak
