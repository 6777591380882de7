// system_places.h: what the system tells the program about itself and its user (its own file,
// its process number, environment variables, the home folder), file names as the system takes
// them, and standard output as a replay prints it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace frost {

// On Windows a game keeps its table in the folder it was unpacked to, as players expect; an
// installed Linux game keeps program and data in system folders and plays in the user's own.
bool plays_in_program_folder();

// The running program's file, or nothing when the system cannot tell.
std::optional<std::filesystem::path> running_program();

// This process's number, for file names no other running copy picks.
int process_id();

// An environment variable as UTF-8; nothing when it is unset.
std::optional<std::string> environment_variable(const std::string& name);

// The home folder from the user database, for when HOME says nothing; nothing on Windows.
std::optional<std::string> home_from_user_database();

// A path from UTF-8 text and back. MinGW's std::filesystem::path reads a std::string in the
// ANSI code page, so a user name with "é" or "雪" in it would not survive the plain constructor.
std::filesystem::path path_from_utf8(const std::string& text);
std::string utf8_from_path(const std::filesystem::path& path);

// std::fopen for a UTF-8 name (MinGW's fopen reads the name in the ANSI code page).
std::FILE* open_c_file(const std::string& path, const char* mode);

// Whether a new file can be made in `folder` (tried with a scratch file, not guessed from
// permissions, which under Program Files say little).
bool folder_accepts_files(const std::filesystem::path& folder);

// Standard output as the program writes it, byte for byte (no CR put before each LF), and on
// Windows reaching the console the program was started from even though it is a window
// program. Called once, first thing in main.
void prepare_standard_output();

// Lets the system drop the pages of the program file's own read-only data that lie wholly
// inside `bytes`, once the program is done with them: they stay valid, read again from the
// file should anyone look. Never fails; a system that cannot do it keeps them.
void release_program_pages(std::span<const unsigned char> bytes);

}  // namespace frost
