// Replay's little language: one command a line, as `replay --help` lists them.
// Blank lines and lines that start with # are skipped.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/HeadlessGame.h"

namespace replay {

struct Command;

// A line of the script, whose words suit its command.
struct Line {
    const Command* command = nullptr;
    std::vector<std::string> arguments;

    std::string_view name() const;
};

// Nothing for a blank line or a comment. Throws std::invalid_argument, with the reason, for a bad line.
std::optional<Line> read(const std::string& text);

// Throws std::invalid_argument for what the game cannot show.
void obey(const Line& line, support::HeadlessGame& game);

// Obeys the script and prints each event with the game's time.
// At the first bad line it throws std::invalid_argument, with the line's number and the reason.
void run(std::istream& script, support::HeadlessGame& game, std::ostream& events);

}  // namespace replay
