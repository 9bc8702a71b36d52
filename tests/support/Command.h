// Runs a shell command as a person at a terminal would, for the tests of the programs themselves.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace support {

struct Outcome {
    int status = -1;     // the exit status, or 128 plus the signal that ended it
    std::string output;  // what it wrote to its standard output

    bool operator==(const Outcome&) const = default;
};

Outcome runCommand(const std::string& command);

// A command that runs beside the test, under the shell. It is ended when the object goes, if it has not ended.
class Child {
public:
    explicit Child(const std::string& command);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    // The exit status as `runCommand` gives it, or nothing if it is still running after that long.
    std::optional<int> wait(std::chrono::milliseconds limit);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// In single quotes, for a shell.
std::string quoted(const std::string& word);

}  // namespace support
