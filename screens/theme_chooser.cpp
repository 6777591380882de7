// theme_chooser.cpp: the thumbnails of the intro panel, which preview a theme picture in Img0.
// Img0 covers the whole panel and is the topmost child, so these handlers hear the mouse only
// once something has hidden Img0.
#include "screens/screens_window.h"

namespace frost {
namespace {

// The thumbnails that preview a file; the others do nothing.
const char* theme_file(int n) {
  switch (n) {
    case 2: return "dat/Intro2.bmp";
    case 5: return "dat/Intro5.bmp";
    case 6: return "dat/Intro6.bmp";
    case 7: return "dat/Intro7.bmp";
    case 8: return "dat/Intro8.bmp";
    case 9: return "dat/Intro9.bmp";
    default: return nullptr;
  }
}

}  // namespace

void ScreensWindow::PanelIntroMouseMove(TObject*, TShiftState, int, int) { Img[0]->Hide(); }

void ScreensWindow::ImgMouseMove(int n, TObject*, TShiftState, int, int) {
  const char* file = theme_file(n);
  if (!file) return;
  // A missing or broken file ends the handler here: Img0 keeps its picture and stays hidden.
  Img[0]->LoadFromFile(file);
  Img[0]->Show();
}

void ScreensWindow::ImgClick(int, TObject*) {}

}  // namespace frost
