// Replay's little language: one command a line, as `replay --help` lists them.
// Blank lines and lines that start with # are skipped.
#pragma once

#include <iosfwd>

#include "support/HeadlessGame.h"

namespace replay {

// Obeys the script and prints each event with the game's time.
// At the first bad line it throws std::invalid_argument, with the line's number and the reason.
void run(std::istream& script, support::HeadlessGame& game, std::ostream& events);

}  // namespace replay
