// fatal_error.h: the last word of a program that cannot start.
#pragma once

#include <string>

namespace frost {

// Prints the message on standard error and, where a display is there, shows it in a box.
void show_fatal_error(const std::string& title, const std::string& message);

}  // namespace frost
