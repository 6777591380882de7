// sound_steps.cpp: reading the sound library file and attaching it to the player.
#include "app/main_form.h"

namespace frost {

void TMainForm::LoadSoundLibrary() {
  if (services_.read_sound_library)
    DGCSoundLib1->LoadFromFile(kSoundLibraryFile, services_.read_sound_library);
  else
    DGCSoundLib1->LoadFromFile(kSoundLibraryFile);
}

void TMainForm::AttachSoundLibrary() { DGCAudio1->SetSoundLibrary(DGCSoundLib1); }

}  // namespace frost
