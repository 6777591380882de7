// high_scores.cpp: the high-score table of the window: the read at start, the game over, the
// name entry with its sort and save, and the rank highlight.
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "platform/widgets/window_host.h"
#include "screens/high_score_file.h"
#include "screens/screens_window.h"
#include "screens/windows_1252.h"

namespace frost {
namespace {

// Rank r beats rank s on level first, then on points; a tie beats nothing.
bool ranks_above(const HighScoreNumberArray& numbers, int r, int s) {
  const std::int32_t level_r = rank_level(numbers, r), level_s = rank_level(numbers, s);
  return level_r > level_s || (level_r == level_s && rank_points(numbers, r) > rank_points(numbers, s));
}

}  // namespace

void ScreensWindow::LoadHighScores() {
  const std::optional<std::string> bytes = load_high_score_bytes();
  if (!bytes) {
    // No table yet, or none we may read: the list keeps its dots until the first entry.
    HighScoreNumbers = default_high_score_table().numbers;
    return;
  }
  const HighScoreTable table = read_high_score_file(*bytes);
  HighScoreNumbers = table.numbers;
  std::vector<std::string> items;
  for (const std::string& stored : table.items) items.push_back(from_windows_1252(stored));
  HighList->SetItems(std::move(items));
}

void ScreensWindow::GameOver() {
  TimerSpel->SetInterval(kNoGameInterval);
  HighPanel->Show();
  const std::int32_t P = caption_number(Point->Caption());
  GameOverLevel = caption_number(LevelText->Caption());
  const std::int32_t level9 = rank_level(HighScoreNumbers, kHighScoreRanks);
  const std::int32_t points9 = rank_points(HighScoreNumbers, kHighScoreRanks);
  const bool qualifies = GameOverLevel > level9 || (GameOverLevel == level9 && P > points9);
  if (qualifies) {
    Sound(SoundSlot::NewHighScore).Restart();
    // Until Enter ends the entry, the edit box is the only way on.
    PanelOK->Hide();
    Hightext->SetEnabled(true);
    FocusControl(Hightext);
    ImageHigh->SetEnabled(false);
    ImageQuit->SetEnabled(false);
  } else {
    FocusControl(Buttonok);
    Sound(SoundSlot::Turn).Restart();
  }
}

void ScreensWindow::HightextKeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key != VK_RETURN) return;
  const std::string score = Point->Caption();
  const std::int32_t P = caption_number(score);
  rank_level(HighScoreNumbers, kHighScoreRanks) = GameOverLevel;
  rank_points(HighScoreNumbers, kHighScoreRanks) = P;
  // The file holds one Windows-1252 byte per character: the list shows the name as it will be
  // stored, so a restart shows the table just as it stands now.
  const std::string line = HighScoreEntryLine(GameOverLevel, score, P, Hightext->Text());
  HighList->SetItem(8, from_windows_1252(to_windows_1252(line)));

  // One pass from the bottom up carries the new rank 9 to its place in a table that was in
  // order; it stops below every rank it only ties with.
  std::vector<std::string> items = HighList->Items();
  for (int r = kHighScoreRanks; r >= 2; --r) {
    if (!ranks_above(HighScoreNumbers, r, r - 1)) continue;
    std::swap(rank_level(HighScoreNumbers, r), rank_level(HighScoreNumbers, r - 1));
    std::swap(rank_points(HighScoreNumbers, r), rank_points(HighScoreNumbers, r - 1));
    std::swap(items[static_cast<std::size_t>(r - 1)], items[static_cast<std::size_t>(r - 2)]);
  }
  HighList->SetItems(std::move(items));
  // Drawn now, before the save, so the new order shows at once.
  HighPanel->Invalidate();
  if (Host()) Host()->present(*this);

  // A failed save must still end the entry: left open, every further Enter would enter the
  // same result again. The error is reported once the screen is back in order.
  std::exception_ptr save_error;
  try {
    SaveHighScores();
  } catch (const std::exception&) {
    save_error = std::current_exception();
  }

  Hightext->SetText("");
  ImageStart->SetEnabled(true);
  ImageHigh->SetEnabled(true);
  ImageQuit->SetEnabled(true);
  Hightext->SetEnabled(false);
  PanelOK->Show();
  Buttonok->SetEnabled(true);
  FocusControl(Buttonok);
  if (save_error) std::rethrow_exception(save_error);
}

void ScreensWindow::SaveHighScores() {
  HighScoreTable table;
  table.numbers = HighScoreNumbers;
  const std::vector<std::string>& items = HighList->Items();
  for (std::size_t i = 0; i < table.items.size() && i < items.size(); ++i)
    table.items[i] = to_windows_1252(items[i]);
  replace_high_score_file(write_high_score_file(table));
}

void ScreensWindow::TimerHighTimer(TObject*) {
  // Label13 ... Label21 are ranks 1 to 9; the white one is the highlight.
  if (Label[21]->Font().Color == clWhite) {
    Label[21]->SetFontColor(clGray);
    Label[13]->SetFontColor(clWhite);
    return;
  }
  for (int n = 13; n <= 20; ++n) {
    if (Label[n]->Font().Color != clWhite) continue;
    Label[n]->SetFontColor(clGray);
    Label[n + 1]->SetFontColor(clWhite);
    return;
  }
}

}  // namespace frost
