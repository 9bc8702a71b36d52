// Another program, run for as long as this object lives and listened to on its standard error;
// and what the system knows of a process's memory.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace bench {

class Process {
public:
    Process(std::string program, std::string option);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }

    // Waits for a line with these words in it and gives what follows them. Throws if the program ends first.
    std::string await(std::string_view words);

private:
    std::string program_;
    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};

double residentMegabytes(pid_t process);
double peakMegabytes(pid_t process);

}  // namespace bench
