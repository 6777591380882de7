#!/usr/bin/env bash
# replay_in_scratch.sh FROSTVALE DAT_DIR REPLAY: runs one replay in a fresh working folder
# that holds only the data folder, so no high-score file of an earlier run leaks in. A file
# NAME.highscr.qwe beside NAME.replay becomes that folder's high-score file.
# Prints the replay's output; exits with frostvale's status. FROSTVALE_EMULATOR (wine, for a
# Windows build) runs the program when set.
set -euo pipefail
frostvale=$(realpath "$1")
dat=$(realpath "$2")
replay=$(realpath "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ln -s "$dat" "$scratch/dat"
highscores="${replay%.replay}.highscr.qwe"
if [[ -f "$highscores" ]]; then cp "$highscores" "$scratch/highscr.qwe"; fi
cd "$scratch"
${FROSTVALE_EMULATOR:-} "$frostvale" --replay "$replay"
