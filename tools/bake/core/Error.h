// What the baker throws at a bad source: the file and the reason.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

struct Error : std::runtime_error {
    Error(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

}  // namespace bake
