// Each scene frees some tens of megabytes of pictures and the next one needs as many. jemalloc keeps large pieces
// whole where the C library's heap would cut them ever smaller. What a scene frees while it runs is kept for it, as
// memory new to the process costs a fault for every page; what the last scene left is handed back when the next
// one begins, so that the process does not grow from one scene to the next. Its pages stay small: the kernel fills
// a large page in which any small page is still in use.
#include "engine/app/Director.h"

extern "C" {
const char* malloc_conf = "narenas:1,oversize_threshold:0,dirty_decay_ms:-1,lg_extent_max_active_fit:64";

// Only there when the heap is jemalloc's; the sanitizers bring a heap of their own.
int mallctl(const char* name, void* old, size_t* oldSize, void* value, size_t size) __attribute__((weak));
}

namespace {

void handBackFreedMemory() {
    if (mallctl) mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);  // of every arena
}

const bool isRegistered = (engine::director().addCache(handBackFreedMemory), true);

}  // namespace
