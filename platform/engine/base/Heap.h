// Each scene frees some tens of megabytes of pictures and the next one needs as many. Memory that is new to the process
// costs a fault for every page, which takes longer than unpacking a picture into it.
#pragma once

namespace engine {

// Has the C library keep freed memory for the next scene, and take what is new in large pages. For the whole process.
void tuneHeap();

}  // namespace engine
