// working_folder.h: where an installed game keeps its files: a folder of each user's own,
// with the installed data reached from it, so the bare file names work from any folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace frost {

// Reads one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;
EnvironmentLookup process_environment();

// The installed data folder (holding dat/) of a program at `program`, or nothing when the
// program runs from its build folder, where dat/ sits beside it and the working folder is
// left as it is.
std::optional<std::filesystem::path> installed_data_folder(const std::filesystem::path& program);

// $XDG_DATA_HOME/frostvale, or ~/.local/share/frostvale when it is unset, empty or relative
// (a relative value is no valid XDG folder). Throws when there is no home folder either.
// On Windows: %LOCALAPPDATA%\Frostvale.
std::filesystem::path per_user_folder(const EnvironmentLookup& environment);

// Creates `folder` when missing, gives it a `dat` link to `data/dat` (renewed when the game
// was installed elsewhere since; a real dat/ the user put there is kept) and makes it the
// working folder. Throws std::filesystem::filesystem_error with the reason when it cannot.
void enter_per_user_folder(const std::filesystem::path& folder, const std::filesystem::path& data);

// Where a game that plays beside its program plays (Windows): in the program's folder when
// that takes files, else in `own` (the per-user folder) with dat/ read from the program's
// folder, never copied. Nothing when the program's folder holds no dat/: the game then stays
// where it was started and says its data is missing.
struct PlaceBesideProgram {
  std::filesystem::path folder;                      // the working folder
  std::optional<std::filesystem::path> data_folder;  // where dat/ is read from, when elsewhere
};
std::optional<PlaceBesideProgram> place_beside_program(const std::filesystem::path& program_folder,
                                                       bool program_folder_takes_files,
                                                       const std::function<std::filesystem::path()>& own);

// The whole start: an installed program moves into its per-user folder; a program in its
// build folder stays where it was started. On Windows the game plays in its program's folder,
// or, where that takes no files, in its per-user folder with dat/ read from the program's.
void enter_working_folder();

}  // namespace frost
