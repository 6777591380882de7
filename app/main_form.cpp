// main_form.cpp: building the main window from its description and binding its handlers.
#include "app/main_form.h"

#include "assets/form_builder.h"
#include "assets/picture_store.h"
#include "assets/stored_sounds.h"
#include "assets/window_definition.h"

namespace frost {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(TApplication& app, WindowServices services)
    : ControlWindow(app, services.random), services_(std::move(services)) {
  const BitmapReader& reader = app.bitmap_reader();
  const auto& decoded = services_.stored_picture;
  build_form(*this, main_form_definition(), handler_table(), [&reader, &decoded](std::string_view name) {
    return decoded ? decoded(name) : stored_picture(reader, name);
  });
  bind_components();
  OnDeactivate = [this](TObject* sender) { FormDeactivate(sender); };
  // The player opens the sound output with the window and starts from the three sounds
  // the description carries; the library file replaces them at the first activation.
  sound_library_.LoadFromBytes(find_embedded(stored_sounds(), "DGCSoundLib1"));
  DGCSoundLib1 = &sound_library_;
  audio_ = std::make_unique<TDGCAudio>(services_.open_audio);
  DGCAudio1 = audio_.get();
  DGCAudio1->SetSoundLibrary(DGCSoundLib1);
  MainForm = this;
  if (OnCreate) app.Guard([&] { OnCreate(this); });
}

TMainForm::~TMainForm() {
  if (MainForm == this) MainForm = nullptr;
}

std::unique_ptr<ControlWindow> MakeMainForm(TApplication& app, WindowServices services) {
  return std::make_unique<TMainForm>(app, std::move(services));
}

HandlerTable TMainForm::handler_table() {
  HandlerTable t;
  auto notify = [this](void (TMainForm::*m)(TObject*)) {
    return [this, m](TObject* sender) { (this->*m)(sender); };
  };
  auto key = [this](void (TMainForm::*m)(TObject*, TKey&, TShiftState)) {
    return [this, m](TObject* sender, TKey& k, TShiftState s) { (this->*m)(sender, k, s); };
  };
  t.notify = {
      {"FormCreate", notify(&TMainForm::FormCreate)},
      {"FormActivate", notify(&TMainForm::FormActivate)},
      {"FormResize", notify(&TMainForm::FormResize)},
      {"ImageStartClick", notify(&TMainForm::ImageStartClick)},
      {"ImageHighClick", notify(&TMainForm::ImageHighClick)},
      {"ImageQuitClick", notify(&TMainForm::ImageQuitClick)},
      {"ImagemusicClick", notify(&TMainForm::ImagemusicClick)},
      {"LabelonoffClick", notify(&TMainForm::LabelonoffClick)},
      {"ButtonokClick", notify(&TMainForm::ButtonokClick)},
      {"TimerSpelTimer", notify(&TMainForm::TimerSpelTimer)},
      {"TimerScoreTimer", notify(&TMainForm::TimerScoreTimer)},
      {"TimerHighTimer", notify(&TMainForm::TimerHighTimer)},
      {"TimerCoolTimer", notify(&TMainForm::TimerCoolTimer)},
      {"TimerStartMusicTimer", notify(&TMainForm::TimerStartMusicTimer)},
  };
  t.key = {
      {"FormKeyDown", key(&TMainForm::FormKeyDown)},
      {"HightextKeyDown", key(&TMainForm::HightextKeyDown)},
  };
  t.mouse_move = {
      {"PanelIntroMouseMove", [this](TObject* s, TShiftState sh, int x, int y) { PanelIntroMouseMove(s, sh, x, y); }},
  };
  for (int n = 1; n <= 10; ++n) {
    const std::string img = "Img" + std::to_string(n);
    t.notify[img + "Click"] = [this, n](TObject* s) { ImgClick(n, s); };
    t.mouse_move[img + "MouseMove"] = [this, n](TObject* s, TShiftState sh, int x, int y) {
      ImgMouseMove(n, s, sh, x, y);
    };
  }
  return t;
}

void TMainForm::bind_components() {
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
  for (int n = 12; n <= 21; ++n) Label[n] = &component<TLabel>(form, "Label" + std::to_string(n));
  HighList = &component<TListBox>(form, "HighList");
  for (int n = 0; n <= 11; ++n) b[n] = &component<TImage>(form, "b" + std::to_string(n));
  TimerSpel = &component<TTimer>(form, "TimerSpel");
  TimerScore = &component<TTimer>(form, "TimerScore");
  TimerHigh = &component<TTimer>(form, "TimerHigh");
  TimerCool = &component<TTimer>(form, "TimerCool");
  TimerStartMusic = &component<TTimer>(form, "TimerStartMusic");
}

}  // namespace frost
