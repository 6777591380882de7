// screens_window.h: ScreensWindow, the window with its screens: the way between the intro, a
// game and the high-score table, the timers that animate them, the table with its name entry,
// and the theme chooser. It fills the game's GameOver hook.
#pragma once

#include <cstdint>

#include "game/game_window.h"
#include "screens/high_score_file.h"

namespace frost {

class ScreensWindow : public GameWindow {
 public:
  using GameWindow::GameWindow;

  void ImageStartClick(TObject* Sender);
  void ImageHighClick(TObject* Sender);
  void ImageQuitClick(TObject* Sender);
  void ImagemusicClick(TObject* Sender);
  void LabelonoffClick(TObject* Sender);
  void PanelIntroMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ImgClick(int n, TObject* Sender);  // Img1Click ... Img10Click
  void ImgMouseMove(int n, TObject* Sender, TShiftState Shift, int X, int Y);  // Img1MouseMove ...
  void HightextKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void ButtonokClick(TObject* Sender);
  void TimerScoreTimer(TObject* Sender);
  void TimerHighTimer(TObject* Sender);
  void TimerCoolTimer(TObject* Sender);
  void TimerStartMusicTimer(TObject* Sender);

  // Every resize: the panels centred in the window, and the intro music cued.
  void CentrePanels();
  void ToggleMusic();
  void LoadHighScores();
  void GameOver() override;
  void SaveHighScores();

  // The high-score table in numbers, beside HighList's lines: see rank_level and rank_points.
  HighScoreNumberArray HighScoreNumbers{};
  std::int32_t GameOverLevel = 0;

 protected:
  // The game's handlers and this floor's: the menus, the theme chooser, the table and the
  // timers that animate them.
  HandlerTable Handlers();
  void BindComponents() override;

 private:
  // Leaving a game for the intro: the game music off, the intro music back now, so the
  // attract mode's later restart is called off.
  void BringBackIntroMusic();
};

}  // namespace frost
