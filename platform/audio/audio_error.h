// audio_error.h: the error the sound player raises; its text is what the player shows.
#pragma once

#include <stdexcept>

namespace frost {

// "A library must be assigned to SoundLibrary", "Play Failed", "Stop Failed",
// "SetPosition Failed", or why the output or a sound was refused.
class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* no_library_message = "A library must be assigned to SoundLibrary";
inline constexpr const char* play_failed_message = "Play Failed";
inline constexpr const char* stop_failed_message = "Stop Failed";
inline constexpr const char* set_position_failed_message = "SetPosition Failed";

}  // namespace frost
