// output_files.cpp: the recording and the final dump, checked at start and written at the end
// through the same safe replace and the same temporary name.
#include "app/output_files.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "platform/system/stored_file.h"
#include "platform/system/system_places.h"

namespace frost {
namespace {

std::string temp_name_of(const std::string& path) { return path + ".part"; }

void prepare(std::optional<std::string>& file, const char* option) {
  if (!file) return;
  try {
    *file = utf8_from_path(std::filesystem::absolute(path_from_utf8(*file)));
    check_replaceable(*file, temp_name_of(*file));
  } catch (const std::system_error& e) {  // std::filesystem::filesystem_error too
    throw OutputFileError{std::string(option) + " " + *file + " cannot be written: " + e.what()};
  }
}

}  // namespace

void prepare_output_files(CommandLine& line) {
  prepare(line.record_file, "--record");
  prepare(line.dump_on_exit, "--dump-on-exit");
  // The dump, written last, would take the recording's place.
  if (line.record_file && line.dump_on_exit &&
      path_from_utf8(*line.record_file).lexically_normal() == path_from_utf8(*line.dump_on_exit).lexically_normal())
    throw OutputFileError{"--record and --dump-on-exit both name " + *line.record_file};
}

bool keep_output_file(const std::string& path, std::string_view bytes, const char* what) {
  try {
    replace_file(path, temp_name_of(path), bytes);
    return true;
  } catch (const std::exception& e) {
    std::cerr << "frostvale: cannot keep " << what << " in " << path << ": " << e.what() << '\n';
    return false;
  }
}

}  // namespace frost
