// main_form.h: TMainForm, the game's only window: its components by name, the shared game
// values, and the handlers bound by the window description.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/board.h"
#include "platform/audio/dgc_audio.h"
#include "platform/audio/dgc_sound_lib.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace frost {

struct HandlerTable;

// What the window takes from outside, so a test can give it a fixed seed.
struct MainFormServices {
  Random& random;
  // The seed FormCreate gives the generator: the clock in the game, a constant in tests.
  std::function<std::uint32_t()> clock_seed;
  // Opens the sound output: the mixer in the game, a silent one in most tests.
  TDGCAudio::OutputFactory open_audio;
};

class TMainForm : public TForm, public GameModel {
 public:
  TMainForm(TApplication& app, MainFormServices services);
  ~TMainForm() override;

  // The window's own controls.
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
  // Sound: the library and the player built from it.
  TDGCSoundLib* DGCSoundLib1 = &sound_library_;
  TDGCAudio* DGCAudio1 = nullptr;

  // The 37 handlers the window description binds.
  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  // The window lost the focus: a running game pauses as with P.
  void FormDeactivate(TObject* Sender);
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
  void TimerSpelTimer(TObject* Sender);
  void TimerScoreTimer(TObject* Sender);
  void TimerHighTimer(TObject* Sender);
  void TimerCoolTimer(TObject* Sender);
  void TimerStartMusicTimer(TObject* Sender);

  // Procedures the handlers share.
  void ShowPointsPopup(const std::string& text, int top, int left);
  void LoadSoundLibrary();
  void AttachSoundLibrary();
  // game/: a new game, spawning, and the steps of the game clock's tick.
  void NewGame();
  void SpawnPiece();                // the tick's first step, when NewPieceNeeded is set
  void LayOutPiece(ShapeCode shape);
  void DrawPreview(ShapeCode shape);
  void LandPiece();                 // score, lock, top-row game over, full rows
  void ScanFullRows();
  void BonusBookkeeping();
  void BonusStrikes(int& CanFall);
  void WanderMarkers();
  // control/: the player's commands.
  void StepSideways(int columns);   // -1 left, +1 right
  void StartFastDrop();
  void EndFastDrop();
  void PauseOrResume();
  void RotatePiece();
  // screens/: menus and the high-score table.
  void ToggleMusic();
  void LoadHighScores();
  void GameOver();
  void SaveHighScores();

  // The high-score table in numbers: level and points of rank r at [2r - 1] and [2r]
  // (index 0 unused); HighList holds the matching lines.
  std::array<std::int32_t, 19> HighScoreNumbers{};
  std::int32_t GameOverLevel = 0;

  Random& random() { return services_.random; }
  // The picture control of a special marker: ImgS, ImgC, ImgB, IMGHV or IMGUN.
  TImage* SpecialImage(SpecialKind kind) const;

 private:
  HandlerTable handler_table();
  void bind_components();

  MainFormServices services_;
  // The library outlives the player, which holds sounds made from it.
  TDGCSoundLib sound_library_;
  std::unique_ptr<TDGCAudio> audio_;
};

// The one instance, while it exists.
extern TMainForm* MainForm;

}  // namespace frost
