// sound_steps.cpp: reading and attaching the sound library at the first activation.
#include "app/main_form.h"

namespace frost {

// FIXME: the sound library and its player arrive with the sound issue.
void TMainForm::LoadSoundLibrary() {}
void TMainForm::AttachSoundLibrary() {}

}  // namespace frost
