// window_construction.cpp: the window built from its description, its controls bound to the
// members by name, and the playfield laid out.
#include "game/game_window.h"

#include <string>

#include "assets/window_definition.h"

namespace frost {

// The controls must exist before BindComponents looks them up by name. BindComponents is virtual,
// but a call made during construction reaches only the override of the class whose constructor is
// running, so the window has to be built from the constructor of the class that extends the
// binding.
void GameWindow::BuildFromDescription(const HandlerTable& handlers, const PictureSource& pictures) {
  build_form(*this, main_form_definition(), handlers, pictures);
  BindComponents();
}

// The table comes back by value, so a floor above can add its entries to its own copy. The entry
// is bound to this window and must not be called after the window is gone.
HandlerTable GameWindow::Handlers() {
  HandlerTable t;
  t.notify["TimerSpelTimer"] = notify_handler(this, &GameWindow::TimerSpelTimer);
  return t;
}

// The members only point at controls the form already holds. DGCSoundLib1 and DGCAudio1 are not
// bound here and stay null until whoever builds the window sets them.
void GameWindow::BindComponents() {
  const TForm& form = *this;
  Imageback = &component<TImage>(form, "Imageback");
  ImageStart = &component<TImage>(form, "ImageStart");
  ImageHigh = &component<TImage>(form, "ImageHigh");
  ImageQuit = &component<TImage>(form, "ImageQuit");
  Labelpause = &component<TLabel>(form, "Labelpause");
  Imagemusic = &component<TImage>(form, "Imagemusic");
  LabelOnOff = &component<TLabel>(form, "LabelOnOff");
  ImgS = &component<TImage>(form, "ImgS");
  ImgC = &component<TImage>(form, "ImgC");
  ImgB = &component<TImage>(form, "ImgB");
  Imgsmallblock = &component<TImage>(form, "Imgsmallblock");
  IMGHV = &component<TImage>(form, "IMGHV");
  IMGUN = &component<TImage>(form, "IMGUN");
  PanelSpel = &component<TPanel>(form, "PanelSpel");
  PanelFakta = &component<TPanel>(form, "PanelFakta");
  PanelIntro = &component<TPanel>(form, "PanelIntro");
  HighPanel = &component<TPanel>(form, "HighPanel");
  panelbilder = &component<TPanel>(form, "panelbilder");
  imggameback = &component<TImage>(form, "imggameback");
  // Index and name share one number, so Image[616] is "Image616" and Image[0] stays null.
  for (int n = 1; n <= kBoardCells; ++n) Image[n] = &component<TImage>(form, "Image" + std::to_string(n));
  for (int k = 1; k <= kPieceBlocks; ++k) f[k] = &component<TImage>(form, "f" + std::to_string(k));
  VisaPoint = &component<TLabel>(form, "VisaPoint");
  Imagescore = &component<TImage>(form, "Imagescore");
  LevelText = &component<TLabel>(form, "LevelText");
  Point = &component<TLabel>(form, "Point");
  for (int k = 1; k <= 5; ++k) s[k] = &component<TImage>(form, "s" + std::to_string(k));
  imgcloudbonus = &component<TImage>(form, "imgcloudbonus");
  for (int n = 0; n <= 10; ++n) Img[n] = &component<TImage>(form, "Img" + std::to_string(n));
  Imagehighscore = &component<TImage>(form, "Imagehighscore");
  Hightext = &component<TEdit>(form, "Hightext");
  PanelOK = &component<TPanel>(form, "PanelOK");
  Panel22 = &component<TPanel>(form, "Panel22");
  Buttonok = &component<TButton>(form, "Buttonok");
  // Label[0] to Label[11] stay null, since the array is indexed by the number in the name.
  for (int n = 12; n <= 21; ++n) Label[n] = &component<TLabel>(form, "Label" + std::to_string(n));
  HighList = &component<TListBox>(form, "HighList");
  for (int n = 0; n <= 11; ++n) b[n] = &component<TImage>(form, "b" + std::to_string(n));
  TimerSpel = &component<TTimer>(form, "TimerSpel");
  TimerScore = &component<TTimer>(form, "TimerScore");
  TimerHigh = &component<TTimer>(form, "TimerHigh");
  TimerCool = &component<TTimer>(form, "TimerCool");
  TimerStartMusic = &component<TTimer>(form, "TimerStartMusic");
}

// Needs the bindings in place, and must run before NewGame, which reaches every cell through
// Board[n].image.
void GameWindow::LayOutPlayfield() {
  // Parks the pop-up above the top edge until ShowPointsPopup moves it.
  VisaPoint->SetTop(-40);
  VisaPoint->SetFontSize(20);

  for (int k = 1; k <= kPieceBlocks; ++k) {
    FallingPiece[k].image = f[k];
    f[k]->SetTransparent(true);
  }
  // Must come before the grid loop, which reaches the images through Board.
  for (int n = 1; n <= kBoardCells; ++n) Board[n].image = Image[n];

  for (int row = 0; row < kBoardRows; ++row) {
    for (int column = 0; column < kBoardColumns; ++column) {
      TImage* cell = Board[cell_index(row, column)].image;
      cell->SetPicture(b[1]->Picture());
      cell->Hide();
      // The same scale as SpawnBlock's left() and top(), so a landed block's cell lines up with
      // the falling image: row 2, column 3 lies at left 3 * kCellPixels, top 2 * kCellPixels.
      cell->SetLeft(column * kCellPixels);
      cell->SetTop(row * kCellPixels);
    }
  }
}

}  // namespace frost
