// menu_flow.cpp: moving between the intro, a game and the high-score screen, and the timers
// that animate them. The screen is never stored anywhere: which panels show, the game clock's
// state and the focus together say where the player is, and other handlers read them so.
#include "platform/audio/audio_error.h"
#include "platform/system/data_folder.h"
#include "screens/screens_window.h"

namespace frost {
namespace {

// The pop-up is out of sight once it has risen to here.
constexpr int kPopupGoneTop = -40;
constexpr int kPopupRisePerTick = 70;
constexpr int kPopupSmallestSize = 8;

}  // namespace

// Starts a game from the intro.
void ScreensWindow::ImageStartClick(TObject*) {
  // While a name is being typed the table is not finished with: no new game over it.
  if (!PanelOK->Visible()) return;
  PanelIntro->Hide();
  Sound(SoundSlot::GameOverTune).Stop();
  Sound(SoundSlot::IntroMusic).Stop();
  // The first tick comes after the previous game's interval; the first spawn then sets the
  // new game's own.
  TimerSpel->SetInterval(FallInterval);
  Sound(SoundSlot::GameStart).Play();
  // The attract mode must be off before the new-game set-up, or the board stays empty.
  TimerCool->SetEnabled(false);
  TimerStartMusic->SetEnabled(false);
  HighPanel->Hide();
  NewGame();
  TimerSpel->SetEnabled(true);
}

// Leaves a game for the intro, or ends the program from the intro.
void ScreensWindow::ImageQuitClick(TObject*) {
  StopGameClock();
  BringBackIntroMusic();
  if (PanelIntro->Visible())
    Close();
  else
    PanelIntro->Show();
}

// Shows the high-score table over the intro, or takes it away.
void ScreensWindow::ImageHighClick(TObject*) {
  if (!HighPanel->Visible()) {
    HighPanel->Show();
    // Keys now press OK and nothing else until the table goes.
    FocusControl(Buttonok);
  } else {
    HighPanel->Hide();
  }
}

// Leaves the table: back to the intro it was opened from, or to the intro after a game.
void ScreensWindow::ButtonokClick(TObject*) {
  HighPanel->Hide();  // the window takes the focus back
  if (PanelIntro->Visible()) return;
  StopGameClock();
  Sound(SoundSlot::GameOverTune).Stop();
  BringBackIntroMusic();
  PanelIntro->Show();
}

void ScreensWindow::BringBackIntroMusic() {
  Sound(SoundSlot::GameMusic).Stop();
  Sound(SoundSlot::IntroMusic).Play();
  TimerStartMusic->SetEnabled(false);
}

void ScreensWindow::ImagemusicClick(TObject*) { ToggleMusic(); }
void ScreensWindow::LabelonoffClick(TObject*) { ToggleMusic(); }

// The switch's caption is its only memory.
void ScreensWindow::ToggleMusic() {
  if (LabelOnOff->Caption() == "on / OFF") {
    // Outside a running game there is no game music to bring back.
    if (TimerSpel->Enabled()) Sound(SoundSlot::GameMusic).Restart();
    LabelOnOff->SetCaption("ON / off");
  } else {
    Sound(SoundSlot::GameMusic).Stop();
    LabelOnOff->SetCaption("on / OFF");
  }
}

// Floats the points just won up and away, shrinking them as they go.
void ScreensWindow::TimerScoreTimer(TObject*) {
  if (VisaPoint->Top() > kPopupGoneTop) {
    VisaPoint->SetTop(VisaPoint->Top() - kPopupRisePerTick);
    if (VisaPoint->Font().Size() > kPopupSmallestSize)
      VisaPoint->SetFontSize(VisaPoint->Font().Size() - 2);
  } else {
    TimerScore->SetEnabled(false);
  }
}

// The attract mode: keeps the intro music going and sprinkles blocks on the hidden board.
void ScreensWindow::TimerCoolTimer(TObject*) {
  try {
    // A finished tune starts again, one still playing goes on: this is the music's loop.
    Sound(SoundSlot::IntroMusic).Play();
  } catch (const AudioError& e) {
    // Off first: the message box runs the loop, and this timer must not ask again meanwhile.
    TimerCool->SetEnabled(false);
    // A library read whole but too short for the intro music is the file's fault: name it.
    const std::string& file = DGCSoundLib1->FileName();
    Application().note_failure(file.empty() ? std::string(e.what()) : data_file(file) + ": " + e.what());
    Application().ShowMessage("Files missing. Reinstall Skyvane");
    Close();
  }
  const int n = 1 + random().Draw(kBoardCells);
  if (random().Draw(2) == 1) {
    const int k = 1 + random().Draw(11);  // b1 ... b11: the snowball b0 never shows here
    Board[n].image->Show();
    Board[n].image->SetPicture(b[k]->Picture());
  } else {
    Board[n].image->Hide();
  }
}

// Fifty seconds after a game over the intro comes back to life, whatever is on screen.
void ScreensWindow::TimerStartMusicTimer(TObject*) {
  TimerCool->SetEnabled(true);
  Sound(SoundSlot::IntroMusic).Play();
  TimerStartMusic->SetEnabled(false);
}

}  // namespace frost
