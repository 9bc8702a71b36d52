// A picture. Run with a limit on single allocations: a small file must not claim much memory.
#include "Fuzzing.h"
#include "engine/graphics/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    const std::optional<engine::Bitmap> bitmap = engine::Bitmap::fromPng(fuzzing::bytesOf(data, size), reason);
    if (bitmap && bitmap->pixels.size() != static_cast<std::size_t>(bitmap->width) * bitmap->height) __builtin_trap();
    if (bitmap.has_value() == !reason.empty()) __builtin_trap();
    return 0;
}
