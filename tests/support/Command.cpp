/*
 * Two ways to run a shell command: runCommand blocks until it ends and gathers its output, while
 * Child forks and lets the caller poll. Both turn the raw wait status into one number through
 * statusOf.
 */
#include "support/Command.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <thread>

namespace support {
namespace {

int statusOf(int waited) {
    // A command killed by signal 9 gives 137; one that exits with 3 gives 3.
    return WIFSIGNALED(waited) ? 128 + WTERMSIG(waited) : WEXITSTATUS(waited);
}

}  // namespace

Outcome runCommand(const std::string& command) {
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        outcome.output.append(buffer.data(), read);
    outcome.status = statusOf(pclose(pipe));
    return outcome;
}

Child::Child(const std::string& command) : pid_(fork()) {
    if (pid_ == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(127);
    }
}

Child::~Child() {
    // Nothing to end if the fork failed, or if `wait` has already collected the child.
    if (pid_ <= 0 || status_) return;
    kill(pid_, SIGTERM);
    if (!wait(std::chrono::seconds(5))) kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::optional<int> Child::wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!status_ && pid_ > 0) {
        int waited = 0;
        // The system hands out a child's status once only, so it is kept in status_ and later
        // calls return that. The check comes before the time limit, so a limit of zero still polls
        // once.
        if (waitpid(pid_, &waited, WNOHANG) == pid_) {
            status_ = statusOf(waited);
        } else if (std::chrono::steady_clock::now() >= end) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return status_;
}

std::string quoted(const std::string& word) {
    std::string result = "'";
    // A single quote cannot be escaped inside single quotes, so it closes them, adds \' and opens
    // them again: it's becomes 'it'\''s'.
    for (const char letter : word) result += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return result + "'";
}

}  // namespace support
