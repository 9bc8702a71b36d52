#include "host/Limits.h"

#include <sys/resource.h>

#include <cstdio>

namespace host {
namespace {

// The game keeps some ten files open: the display's connection, the graphics driver's and the sound server's, and
// the one being read or saved. Far fewer than this fail in places that cannot say why, such as the loading of the
// graphics driver.
constexpr rlim_t kOpenFilesNeeded = 64;

constexpr double kMegabyte = 1024.0 * 1024.0;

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

void reportOutOfMemory() {
    rlimit memory{};
    if (getrlimit(RLIMIT_AS, &memory) == 0 && memory.rlim_cur != RLIM_INFINITY) {
        std::fprintf(stderr, "ant-to-zebra: Out of memory: the system lets the game have %.0f MB (see ulimit -v)\n",
                     static_cast<double>(memory.rlim_cur) / kMegabyte);
    } else {
        std::fputs("ant-to-zebra: Out of memory\n", stderr);
    }
}

}  // namespace host
