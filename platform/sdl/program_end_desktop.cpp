// program_end_desktop.cpp: the process ends with the window; nothing to say.
#include "platform/sdl/program_end.h"

namespace frost {

void announce_program_end() {}

}  // namespace frost
