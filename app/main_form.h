// main_form.h: TMainForm, the game's only window as the program builds it: the window of the
// rules' floors (built from its description there), the sound library it starts from, and
// its own start-up handlers: creation, activation and resize.
#pragma once

#include <memory>

#include "control/control_window.h"
#include "game/window_services.h"
#include "platform/widgets/application.h"

namespace frost {

class TMainForm : public ControlWindow {
 public:
  TMainForm(TApplication& app, WindowServices services);
  ~TMainForm() override;

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormResize(TObject* Sender);

  // The library FormActivate loads, relative to the working folder.
  static constexpr const char* kSoundLibraryFile = "dat/skyvane2.sdl";
  void LoadSoundLibrary();
  void AttachSoundLibrary();

 private:
  // Every floor's handlers and the start-up's.
  HandlerTable Handlers();
  // A sound step of the activation; a failure tells the player and closes the window, and
  // the next step still runs.
  void GuardedSoundStep(void (TMainForm::*step)());

  WindowServices services_;
  // The library outlives the player, which holds sounds made from it.
  TDGCSoundLib sound_library_;
  std::unique_ptr<TDGCAudio> audio_;
};

// The window a replay or the game runs on.
std::unique_ptr<ControlWindow> MakeMainForm(TApplication& app, WindowServices services);

}  // namespace frost
