// points_popup.cpp: the label of points just won, floated away by TimerScore.
#include "game/game_window.h"

namespace frost {

void GameWindow::ShowPointsPopup(const std::string& text, int top, int left) {
  VisaPoint->SetCaption(text);
  VisaPoint->SetFontSize(20);
  TimerScore->SetEnabled(true);
  VisaPoint->SetTop(top);
  VisaPoint->SetLeft(left);
}

}  // namespace frost
