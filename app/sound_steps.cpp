// sound_steps.cpp: reading the sound library file and attaching it to the player.
#include "app/main_form.h"

namespace frost {

void TMainForm::LoadSoundLibrary() { DGCSoundLib1->LoadFromFile("dat/skyvane2.sdl"); }

void TMainForm::AttachSoundLibrary() { DGCAudio1->SetSoundLibrary(DGCSoundLib1); }

}  // namespace frost
