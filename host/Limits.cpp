#include "host/Limits.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "engine/base/Log.h"

namespace host {
namespace {

// The game keeps some ten files open: the display's connection, the graphics driver's and the sound server's, and
// the one being read or saved. Far fewer than this fail in places that cannot say why, such as the loading of the
// graphics driver.
constexpr rlim_t kOpenFilesNeeded = 64;

constexpr rlim_t kMegabyte = rlim_t{1} << 20;

// The address space that the game reaches at most, through the ten games in one run in its window, with the software
// driver drawing on the game's own thread, is about 440 MB; 64 MB of it are the stacks of its 8 threads. The stacks
// are counted apart, as their size follows the stack limit (ulimit -s), and two more are counted for the sound. The
// rest, some 376 MB, is given 40 MB to spare.
constexpr rlim_t kBesideThreads = 416 * kMegabyte;
constexpr rlim_t kOwnThreads = 10;          // the game's, the picture unpackers', the sound's and the display's
constexpr rlim_t kBesideStack = kMegabyte;  // what a thread takes besides its stack

// The software driver starts two threads for each core that it draws on, to raster and to compute, and does not say
// when it has no room for them. It is told how many cores to draw on by this variable; with none, it draws on the
// game's own thread.
constexpr rlim_t kDriverThreadsPerCore = 2;
constexpr const char* kDrawingCores = "LP_NUM_THREADS";

double inMegabytes(rlim_t bytes) {
    return static_cast<double>(bytes) / kMegabyte;
}

// As a new thread is given it.
rlim_t threadSize() {
    size_t stack = 8 * kMegabyte;
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &stack);
        pthread_attr_destroy(&attributes);
    }
    return stack + kBesideStack;
}

// As many as the driver draws on: as many as it is told, or else every core.
rlim_t drawingCores() {
    unsigned cores = std::thread::hardware_concurrency();
    if (const char* told = std::getenv(kDrawingCores)) {
        const std::string_view text(told);
        std::from_chars(text.data(), text.data() + text.size(), cores);
    }
    return cores;
}

rlim_t need(rlim_t drawingCores) {
    return kBesideThreads + (kOwnThreads + kDriverThreadsPerCore * drawingCores) * threadSize();
}

}  // namespace

bool allowEnoughOpenFiles() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= kOpenFilesNeeded) return true;
    const rlim_t allowed = files.rlim_cur;
    if (files.rlim_max >= kOpenFilesNeeded) {
        files.rlim_cur = kOpenFilesNeeded;
        if (setrlimit(RLIMIT_NOFILE, &files) == 0) return true;
    }
    std::fprintf(stderr,
                 "ant-to-zebra: Too few open files: the system lets the game open %llu at once, and it needs %llu "
                 "(see ulimit -n)\n",
                 static_cast<unsigned long long>(allowed), static_cast<unsigned long long>(kOpenFilesNeeded));
    return false;
}

bool allowEnoughMemory() {
    rlimit memory{};
    if (getrlimit(RLIMIT_AS, &memory) != 0 || memory.rlim_cur == RLIM_INFINITY) return true;
    const rlim_t cores = drawingCores();
    if (memory.rlim_cur < need(cores) && memory.rlim_max > memory.rlim_cur) {
        rlimit raised = memory;
        raised.rlim_cur = std::min(memory.rlim_max, need(cores));
        if (setrlimit(RLIMIT_AS, &raised) == 0) memory = raised;
    }
    if (memory.rlim_cur >= need(cores)) return true;
    if (memory.rlim_cur < need(0)) {
        reportOutOfMemory();
        return false;
    }
    const rlim_t fitting = (memory.rlim_cur - need(0)) / (kDriverThreadsPerCore * threadSize());
    setenv(kDrawingCores, std::to_string(fitting).c_str(), 1);
    engine::log::warn(
        "Pictures are drawn on %llu of the %llu cores: the system lets the game have %.0f MB (see ulimit -v)",
        static_cast<unsigned long long>(fitting), static_cast<unsigned long long>(cores), inMegabytes(memory.rlim_cur));
    return true;
}

void reportOutOfMemory() {
    rlimit memory{};
    if (getrlimit(RLIMIT_AS, &memory) == 0 && memory.rlim_cur != RLIM_INFINITY) {
        std::fprintf(stderr, "ant-to-zebra: Out of memory: the system lets the game have %.0f MB (see ulimit -v)\n",
                     inMegabytes(memory.rlim_cur));
    } else {
        std::fputs("ant-to-zebra: Out of memory\n", stderr);
    }
}

}  // namespace host
