// centre_panels.cpp: keeping the panels centred in whatever size the window has.
#include "screens/screens_window.h"

namespace frost {
namespace {

// Integer halving, truncating toward zero also for a panel wider than the window: every
// placement is a whole pixel, the same on every platform and in every replay.
constexpr int half(int x) { return x / 2; }

}  // namespace

void ScreensWindow::CentrePanels() {
  const int w = Width();
  const int h = Height();
  PanelIntro->SetLeft(half(w) - half(PanelIntro->Width()));
  PanelIntro->SetTop(half(h) - half(PanelIntro->Height()));
  Imageback->SetLeft(half(w) - half(Imageback->Width()));
  Imageback->SetTop(half(h) - half(Imageback->Height()));
  PanelSpel->SetLeft(half(w) - half(PanelSpel->Width()));
  PanelSpel->SetTop(half(h) - half(PanelSpel->Height()));
  HighPanel->SetTop(half(h) - half(HighPanel->Height()));
  HighPanel->SetLeft(half(w) - half(HighPanel->Width()));
  PanelFakta->SetTop(PanelSpel->Top() + 2);
  PanelFakta->SetLeft(PanelSpel->Left() - 330);
  Labelpause->SetTop(Imageback->Top() + 400);
  Labelpause->SetLeft(120);
  DGCAudio1->Sound(11).Play();
}

}  // namespace frost
