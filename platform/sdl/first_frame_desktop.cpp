// first_frame_desktop.cpp: a desktop window needs no word about its first frame.
#include "platform/sdl/first_frame.h"

namespace frost {

void announce_first_frame() {}

}  // namespace frost
