// Without libFuzzer, a fuzzer reads each file in the folders that it is given, once, and stops at the first fault.
#include <cstdint>
#include <filesystem>
#include <iostream>

#include "engine/storage/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int count, char** folders) {
    for (int i = 1; i < count; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(folders[i])) {
            std::string reason;
            const std::optional<std::string> bytes = engine::files::readPath(entry.path(), reason);
            if (!bytes) {
                std::cerr << entry.path().string() << ": " << reason << '\n';
                return 1;
            }
            std::cout << entry.path().filename().string() << std::endl;
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        }
    }
    return 0;
}
