// main_form.h: TMainForm, the game's only window as the program builds it: made from the
// window description, its components bound by name, its handlers bound through one table,
// and its own start-up handlers: creation, activation and resize.
#pragma once

#include <memory>

#include "control/control_window.h"
#include "game/window_services.h"
#include "platform/application.h"

namespace frost {

struct HandlerTable;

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
  HandlerTable handler_table();
  void bind_components();
  // A sound step of the activation; a failure tells the player and closes the window, and
  // the next step still runs.
  void GuardedSoundStep(void (TMainForm::*step)());

  WindowServices services_;
  // The library outlives the player, which holds sounds made from it.
  TDGCSoundLib sound_library_;
  std::unique_ptr<TDGCAudio> audio_;
};

// The one instance, while it exists.
extern TMainForm* MainForm;

// The window a replay or the game runs on.
std::unique_ptr<ControlWindow> MakeMainForm(TApplication& app, WindowServices services);

}  // namespace frost
