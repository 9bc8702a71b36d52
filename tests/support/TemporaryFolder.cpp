/*
 * Makes a uniquely named folder under the system's temporary one, and reads and writes files by
 * names relative to it.
 */
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/storage/Files.h"

namespace support {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ant-to-zebra-XXXXXX";
    // mkdtemp replaces the six X's in place, so path_ is taken from the pattern only afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw for a file that cannot be removed, as a
    // destructor must not.
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TemporaryFolder::read(std::string_view name) const {
    std::string reason;
    // The reason is dropped: a failed read looks the same as an empty file.
    return engine::files::readPath(path_ / name, reason).value_or("");
}

}  // namespace support
