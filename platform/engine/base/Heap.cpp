#include "engine/base/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

void tuneHeap() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    constexpr int kLargestHeapBlock = 32 * kMegabyte;  // the library's limit
    constexpr int kReserve = 128 * kMegabyte;          // addresses only, until they are used
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_ARENA_MAX, 1);  // or each thread would keep a reserve of its own
    mallopt(M_TOP_PAD, kReserve);

    // A block too large for the heap as it stands makes it grow by the reserve.
    char* const start = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(kLargestHeapBlock / 2);
    std::free(block);
    madvise(start, static_cast<size_t>(static_cast<char*>(sbrk(0)) - start), MADV_HUGEPAGE);
#endif
}

}  // namespace engine
