// command_line.cpp: the options, each once, in any order.
#include "app/command_line.h"

#include "platform/system/system_places.h"

namespace frost {

namespace {

// Where the working folder is, as each system's players expect it (system_places.h).
const char* const kProgramFolderPlace =
    "last-session.replay in the working folder: the program's own folder, beside\n"
    "frostvale.exe, where its high-score table is kept too; where that folder takes no\n"
    "files, %LOCALAPPDATA%\\Frostvale.\n";
const char* const kUserFolderPlace =
    "last-session.replay in the working folder. An installed game plays in a folder of the\n"
    "user's own, $XDG_DATA_HOME/frostvale (~/.local/share/frostvale), and keeps its\n"
    "high-score table there.\n";

}  // namespace

// Built at run time, since the middle paragraph depends on what plays_in_program_folder() answers.
// The first literal is wrapped in std::string so that + joins text; two bare literals or pointers
// could not be added.
const std::string kUsage =
    std::string("Usage: frostvale [--record FILE] [--dump-on-exit FILE]\n"
                "       frostvale --replay FILE | --watch FILE [--dump-on-exit FILE]\n"
                "       frostvale --version | --help\n"
                "\n"
                "With no option, plays the game in its window and keeps the session as\n") +
    (plays_in_program_folder() ? kProgramFolderPlace : kUserFolderPlace) +
    "\n"
    "  --record FILE        plays as usual and keeps the session in FILE instead\n"
    "  --replay FILE        runs the replay FILE with no display and no sound, on virtual\n"
    "                       time, and prints the state dumps it asks for and a final one\n"
    "  --watch FILE         plays the replay FILE in the window at real speed: Space pauses,\n"
    "                       Right and Left double and halve the speed (1 to 8 times), Esc ends\n"
    "  --dump-on-exit FILE  writes the final state dump to FILE when the window closes\n"
    "  --version            prints the version\n"
    "  --help               shows this text\n"
    "\n"
    "Keys: F1 new game, F2 the high-score table (Enter or Space: OK), Esc quit on the\n"
    "intro or leave a game, P pause and resume, Left and Right move the piece (hold to\n"
    "repeat), Down drops it fast, Up turns it (or ends a fast drop), Enter ends the name\n"
    "of a new high score. A gamepad: the d-pad or the left stick moves and drops, A turns,\n"
    "Start starts or pauses, Back is Esc, Y is F2.\n";

namespace {

// Play doubles as "no mode chosen yet", so a second mode option is refused whichever it is:
// --replay a --watch b fails at --watch, and so does --replay given twice.
void set_mode(CommandLine& line, RunMode mode, const std::string& option) {
  if (line.mode != RunMode::Play) throw CommandLineError{option + " does not go with the options before it"};
  line.mode = mode;
}

}  // namespace

// Reads left to right, filling a line that starts as plain play; no arguments at all therefore
// means Play. Rules about one option are checked where it is met, rules about pairs after the
// loop. The first breach throws, and no partly filled line is returned.
CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Bound to the element, not to the index: it still names the option in messages after value()
    // has moved i on.
    const std::string& option = args[i];
    // Takes the argument after the option and steps i past it, so the loop does not read it as an
    // option. With --record a.replay, i goes from 0 to 1 here and the loop's own step takes it to
    // 2. A missing or empty argument throws before i moves.
    const auto value = [&]() -> std::string {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw CommandLineError{option + " needs a FILE"};
      return args[++i];
    };
    if (option == "--help" || option == "--version") {
      // The count covers the whole command line, so other options are refused on either side.
      if (args.size() > 1) throw CommandLineError{option + " takes nothing before or after it"};
      line.mode = option == "--help" ? RunMode::Help : RunMode::Version;
    } else if (option == "--replay" || option == "--watch") {
      // The mode is settled before the file is read, so a clash of modes is reported ahead of a
      // missing FILE.
      set_mode(line, option == "--replay" ? RunMode::Replay : RunMode::Watch, option);
      line.replay_file = value();
    } else if (option == "--record") {
      if (line.record_file) throw CommandLineError{"--record is given twice"};
      line.record_file = value();
    } else if (option == "--dump-on-exit") {
      if (line.dump_on_exit) throw CommandLineError{"--dump-on-exit is given twice"};
      line.dump_on_exit = value();
    } else {
      throw CommandLineError{"unknown option \"" + option + "\""};
    }
  }
  // Checked only now because the options come in any order: in --record a --replay b the mode is
  // still Play when --record is read.
  if (line.record_file && line.mode != RunMode::Play) throw CommandLineError{"--record goes only with play"};
  // Play and Watch both pass with a dump file.
  if (line.dump_on_exit && line.mode == RunMode::Replay)
    throw CommandLineError{"--replay prints its final dump itself; --dump-on-exit is for the window"};
  return line;
}

}  // namespace frost
