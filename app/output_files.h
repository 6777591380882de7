// output_files.h: the files a session writes as it ends, the recording and the final dump,
// each replaced whole so that a failure leaves the last complete version in place.
#pragma once

#include <string>
#include <string_view>

#include "app/command_line.h"

namespace frost {

// Why a file named on the command line cannot be written, found before anything is played.
struct OutputFileError {
  std::string what;
};

// Makes the command line's record and dump files absolute (a name given there means the folder
// it was given in, not the game's working folder, which the session enters later) and proves
// that each can be written there, so that a session is never played only to be lost at its
// end. A file already there is left as it is. Throws OutputFileError naming the option, the
// file and what failed.
void prepare_output_files(CommandLine& line);

// Written whole or not at all; a failure is told on standard error and returned as false, so
// that the end of the game is not held up by it.
bool keep_output_file(const std::string& path, std::string_view bytes, const char* what);

}  // namespace frost
