// sound_steps.cpp: reading the sound library file and attaching it to the player.
#include "app/main_form.h"

#include "platform/audio/audio_error.h"
#include "platform/system/data_folder.h"

namespace frost {

void TMainForm::LoadSoundLibrary() {
  if (services_.read_sound_library)
    DGCSoundLib1->LoadFromFile(kSoundLibraryFile, services_.read_sound_library);
  else
    DGCSoundLib1->LoadFromFile(kSoundLibraryFile);
}

void TMainForm::AttachSoundLibrary() {
  try {
    DGCAudio1->SetSoundLibrary(DGCSoundLib1);
  } catch (const AudioError& e) {
    // The player names the sound it could not take; the file it came from is ours to name.
    if (DGCSoundLib1->FileName().empty()) throw;
    throw AudioError(data_file(DGCSoundLib1->FileName()) + ": " + e.what());
  }
}

}  // namespace frost
