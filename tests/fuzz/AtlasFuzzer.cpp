// An atlas, whose page must lie in the game's folders.
#include "Fuzzing.h"
#include "skeleton/Atlas.h"
#include "skeleton/FormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::forgetTheLog();
    try {
        fuzzing::expectNothingBehind(skeleton::readAtlas(fuzzing::bytesOf(data, size)).page);
    } catch (const skeleton::FormatError&) {
    }
    return 0;
}
