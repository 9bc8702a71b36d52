// A particle list, whose texture must lie in the game's folders.
#include "Fuzzing.h"
#include "engine/particles/Emitter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::forgetTheLog();
    std::string reason;
    if (const auto emitter = engine::Emitter::parse(fuzzing::bytesOf(data, size), reason)) {
        if (emitter->maxParticles <= 0 || !(emitter->lifespan.mean > 0)) __builtin_trap();
        fuzzing::expectNothingBehind(emitter->texture);
    }
    return 0;
}
