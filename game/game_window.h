// game_window.h: GameWindow, the window as the rules see it: its controls by their names, the
// values the rules share, and the game's own procedures: a new game, spawning, the game
// clock's tick, bonus strikes and wandering markers. The screens and the keys build on it a
// floor higher. The window is built here, from its description, so that the program and the
// tests of every floor build the same window.
//
// The names are the window's own, some of them not English: PanelSpel the playfield,
// PanelFakta the information panel (score, level, next piece), PanelIntro the intro screen,
// HighPanel the high-score screen, VisaPoint the floating points pop-up, panelbilder the
// hidden store of piece pictures, imggameback the playfield's background, imgcloudbonus the
// cloud over the preview while a bonus piece falls, Imgsmallblock the preview's block;
// TimerSpel the game clock, TimerCool the intro's attract mode. Numbered families: Image1 ...
// Image616 the playfield's cells, f1 ... f5 the falling piece's blocks, b0 ... b11 the piece
// pictures (b0 the bonus piece's snowball), s1 ... s5 the next piece's preview, Img0 ...
// Img10 the intro's picture and its ten theme thumbnails, Label12 ... Label21 the table's
// "Name:" and its ranks. The special markers' pictures: ImgS (a strike on it is absorbed),
// ImgC (a strike fills its row), ImgB (500 points), IMGHV and IMGUN (they wander sideways,
// and up and down).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "assets/form_builder.h"
#include "game/board.h"
#include "game/game_clock_modes.h"
#include "game/sound_slots.h"
#include "platform/widgets/application.h"
#include "platform/audio/dgc_audio.h"
#include "platform/audio/dgc_sound_lib.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/random.h"
#include "platform/widgets/timer.h"

namespace frost {

class GameWindow : public TForm, public GameModel {
 public:
  GameWindow(TApplication& app, Random& random) : TForm("MainForm", app), random_(random) {}

  // Makes every control and timer of the window's description, with its pictures, binds the
  // members below to them by name and the events to `handlers`. Whoever builds the window
  // calls it once, from its own constructor, with its own Handlers().
  void BuildFromDescription(const HandlerTable& handlers, const PictureSource& pictures);
  // Sets the points pop-up's start, binds the 616 cell images and the five block images into
  // Board and FallingPiece and lays out the grid, every cell hidden with the fir-tree
  // picture: the rules' part of the window's creation.
  void LayOutPlayfield();

  // The window's own controls; whoever builds the window binds them.
  TImage* Imageback = nullptr;
  TImage* ImageStart = nullptr;
  TImage* ImageHigh = nullptr;
  TImage* ImageQuit = nullptr;
  TLabel* Labelpause = nullptr;
  TImage* Imagemusic = nullptr;
  TLabel* LabelOnOff = nullptr;
  TImage* ImgS = nullptr;
  TImage* ImgC = nullptr;
  TImage* ImgB = nullptr;
  TImage* Imgsmallblock = nullptr;
  TImage* IMGHV = nullptr;
  TImage* IMGUN = nullptr;
  TPanel* PanelSpel = nullptr;
  TPanel* PanelFakta = nullptr;
  TPanel* PanelIntro = nullptr;
  TPanel* HighPanel = nullptr;
  TPanel* panelbilder = nullptr;
  // Playfield.
  TImage* imggameback = nullptr;
  std::array<TImage*, kBoardCells + 1> Image{};  // Image[1] ... Image[616]
  std::array<TImage*, kPieceBlocks + 1> f{};     // f[1] ... f[5]
  TLabel* VisaPoint = nullptr;
  // Information panel.
  TImage* Imagescore = nullptr;
  TLabel* LevelText = nullptr;
  TLabel* Point = nullptr;
  std::array<TImage*, 6> s{};  // s[1] ... s[5], the next-piece preview
  TImage* imgcloudbonus = nullptr;
  // Intro and theme chooser.
  std::array<TImage*, 11> Img{};  // Img[0] ... Img[10]
  // High-score screen.
  TImage* Imagehighscore = nullptr;
  TEdit* Hightext = nullptr;
  TPanel* PanelOK = nullptr;
  TPanel* Panel22 = nullptr;
  TButton* Buttonok = nullptr;
  std::array<TLabel*, 22> Label{};  // Label[12] "Name:", Label[13] ... Label[21] ranks 1 to 9
  TListBox* HighList = nullptr;
  // Piece pictures.
  std::array<TImage*, 12> b{};  // b[0] ... b[11]
  // Timers.
  TTimer* TimerSpel = nullptr;
  TTimer* TimerScore = nullptr;
  TTimer* TimerHigh = nullptr;
  TTimer* TimerCool = nullptr;
  TTimer* TimerStartMusic = nullptr;
  // Sound: the library and the player built from it, owned by whoever builds the window.
  TDGCSoundLib* DGCSoundLib1 = nullptr;
  TDGCAudio* DGCAudio1 = nullptr;

  // The game clock's tick.
  void TimerSpelTimer(TObject* Sender);

  // The window's first activation once its sounds are in: black, maximised, a fresh board
  // and the game clock stopped.
  void ShowFirstBoard();
  // A new game, spawning, and the steps of the tick.
  void NewGame();
  void SpawnPiece();  // the tick's first step, when NewPieceNeeded is set
  void LayOutPiece(ShapeCode shape);
  void DrawPreview(ShapeCode shape);
  void LandPiece();  // score, lock, top-row game over, full rows
  void ScanFullRows();
  void BonusBookkeeping();
  // Each snowball resting on a block strikes it and melts; true when any did, so the rest
  // fall on this tick.
  bool BonusStrikes();
  void WanderMarkers();

  void ShowPointsPopup(const std::string& text, int top, int left);
  // No game runs any more: the clock stops and its interval says so.
  void StopGameClock();

  // The top-out hands the result to the high-score screen, a floor above; the game clock
  // has stopped itself by then.
  virtual void GameOver() = 0;

  PlayableSound Sound(SoundSlot slot) { return DGCAudio1->Sound(static_cast<int>(slot)); }
  Random& random() { return random_; }
  // The picture control of a special marker: ImgS, ImgC, ImgB, IMGHV or IMGUN.
  TImage* SpecialImage(SpecialKind kind) const;

 protected:
  // The handlers this floor gives the description: the game clock's tick. Each floor above
  // adds its own to its base's table.
  HandlerTable Handlers();

 protected:
  // Binds the controls to the members by name; a floor above that gives a control more than
  // its description (the name box's filter) extends it.
  virtual void BindComponents();

 private:
  Random& random_;
};

}  // namespace frost
