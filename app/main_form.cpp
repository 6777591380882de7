// main_form.cpp: the program's window: built from its description with every floor's
// handlers, and the sound library it starts from.
#include "app/main_form.h"

#include <iostream>

#include "assets/picture_store.h"
#include "assets/stored_sounds.h"

namespace frost {

TMainForm::TMainForm(TApplication& app, WindowServices services)
    : ControlWindow(app, services.random), services_(std::move(services)) {
  const BitmapReader& reader = app.bitmap_reader();
  const auto& decoded = services_.stored_picture;
  BuildFromDescription(Handlers(), [&reader, &decoded](std::string_view name) {
    return decoded ? decoded(name) : stored_picture(reader, name);
  });
  OnDeactivate = [this](TObject* sender) { FormDeactivate(sender); };
  // The player opens the sound output with the window and starts from the three sounds
  // the description carries; the library file replaces them at the first activation.
  sound_library_.LoadFromBytes(find_embedded(stored_sounds(), stored_sound_library_name));
  DGCSoundLib1 = &sound_library_;
  audio_ = std::make_unique<TDGCAudio>(services_.open_audio);
  DGCAudio1 = audio_.get();
  // Said once, here: the game goes on without sound and nothing later repeats it.
  if (!DGCAudio1->silent_because().empty())
    std::cerr << "frostvale: playing without sound: " << DGCAudio1->silent_because() << '\n';
  DGCAudio1->SetSoundLibrary(DGCSoundLib1);
  if (OnCreate) app.Guard([&] { OnCreate(this); });
}

TMainForm::~TMainForm() = default;

std::unique_ptr<ControlWindow> MakeMainForm(TApplication& app, WindowServices services) {
  return std::make_unique<TMainForm>(app, std::move(services));
}

HandlerTable TMainForm::Handlers() {
  HandlerTable t = ControlWindow::Handlers();
  t.notify["FormCreate"] = notify_handler(this, &TMainForm::FormCreate);
  t.notify["FormActivate"] = notify_handler(this, &TMainForm::FormActivate);
  t.notify["FormResize"] = notify_handler(this, &TMainForm::FormResize);
  return t;
}

}  // namespace frost
