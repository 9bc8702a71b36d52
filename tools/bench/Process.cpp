/*
 * Starts another program with its standard error joined to a pipe, and reads memory figures from
 * /proc. The constructor spawns the program, await consumes its output line by line, and the
 * destructor kills and reaps it. Lines that one await passes over are gone for the next.
 */
#include "bench/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

double megabytesInStatus(pid_t process, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kB, and stod stops at the unit: "VmRSS: 204800 kB" gives 200.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("cannot read the memory of process " + std::to_string(process));
}

}  // namespace

Process::Process(std::string program, std::string option) : program_(std::move(program)) {
    int ends[2];
    // Both ends close on exec, so of this pipe the child keeps just the copy that dup2 makes as
    // its standard error.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    char* const words[] = {program_.data(), option.data(), nullptr};
    const int error = posix_spawn(&id_, program_.c_str(), &actions, nullptr, words, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, await would never see the output end.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + program_);
    output_ = fdopen(ends[0], "r");
}

Process::~Process() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    std::fclose(output_);
}

std::string Process::await(std::string_view words) {
    std::string line;
    for (char buffer[1024]; std::fgets(buffer, sizeof buffer, output_);) {
        line = buffer;
        if (const size_t found = line.find(words); found != line.npos) return line.substr(found + words.size());
    }
    throw std::runtime_error(program_ + " ended early: " + line);
}

double residentMegabytes(pid_t process) {
    return megabytesInStatus(process, "VmRSS:");
}

double peakMegabytes(pid_t process) {
    return megabytesInStatus(process, "VmHWM:");
}

}  // namespace bench
