// stored_sounds.h: the sound library the window definition carries ("DGCSoundLib1").
#pragma once

#include <span>

#include "assets/embedded_file.h"

namespace frost {

// One entry, "DGCSoundLib1": the SL10 bytes of the three stored sounds ("Tankhitr", "Mil1",
// "Whoosh2"). They are attached when the window is created and replaced at activation.
std::span<const EmbeddedFile> stored_sounds();

inline constexpr const char* stored_sound_library_name = "DGCSoundLib1";

}  // namespace frost
