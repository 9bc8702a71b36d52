// The progress file. Whatever it held, what is stored after reading it is read back the next time.
#include "Fuzzing.h"
#include "engine/storage/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::forgetTheLog();
    const support::TemporaryFolder& folder = fuzzing::emptyFolders();
    folder.write(engine::store::kFileName, fuzzing::bytesOf(data, size));
    engine::store::open();
    engine::store::getInt("Puzzal");
    engine::store::getFloat("AdScaleRatio");
    engine::store::setInt("Checked", 7);
    engine::store::close();
    engine::store::open();
    if (engine::store::getInt("Checked") != 7) __builtin_trap();
    engine::store::close();
    return 0;
}
