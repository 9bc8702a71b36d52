// Each scene frees some tens of megabytes of pictures and the next one needs as many. Memory that is new to the process
// costs a fault for every page, which takes longer than unpacking a picture into it, so what is freed is kept and what
// is new comes in large pages. The C library's heap would keep it in ever smaller pieces; jemalloc does not.
extern "C" {
const char* malloc_conf = "narenas:1,oversize_threshold:0,dirty_decay_ms:-1,lg_extent_max_active_fit:64,thp:always";
}
