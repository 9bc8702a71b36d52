// A fresh, empty folder that is removed, with all that is in it, when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;  // empty if there is no such file

private:
    std::filesystem::path path_;
};

}  // namespace support
