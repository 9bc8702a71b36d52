// Runs a shell command as a person at a terminal would, for the tests of the programs themselves.
#pragma once

#include <string>

namespace support {

struct Outcome {
    int status = -1;     // the exit status, or 128 plus the signal that ended it
    std::string output;  // what it wrote to its standard output
};

Outcome runCommand(const std::string& command);

// In single quotes, for a shell.
std::string quoted(const std::string& word);

}  // namespace support
