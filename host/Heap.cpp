// Each scene frees some tens of megabytes of pictures and the next one needs as many. Memory that is new to the process
// costs a fault for every page, so what is freed is kept for the next scene. The C library's heap would keep it in ever
// smaller pieces; jemalloc does not. Its pages stay small: the kernel fills a large page in which any small page is
// still in use, so large pages made the process grow with every scene.
extern "C" {
const char* malloc_conf = "narenas:1,oversize_threshold:0,dirty_decay_ms:-1,lg_extent_max_active_fit:64";
}
