// program_end_desktop.cpp: the process ends with the window; only a failure has a word to say.
#include "platform/sdl/program_end.h"

#include <cstdio>

namespace frost {

void announce_program_end() {}

void announce_program_failure(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace frost
