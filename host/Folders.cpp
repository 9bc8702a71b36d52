#include "host/Folders.h"

#include <cstdlib>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "ant-to-zebra";

fs::path pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// Both folders are named from the parent of the program's own.
fs::path installedOrBuilt(const char* installedParent, const char* built) {
    std::error_code error;
    const fs::path root = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = root / installedParent / kFolderName;
    return fs::is_directory(installed, error) ? installed : root / built;
}

}  // namespace

fs::path gameLibrary() {
    return installedOrBuilt("lib", "lib") / "libgame.so";
}

fs::path assetFolder() {
    return installedOrBuilt("share", "assets");
}

fs::path dataFolder() {
    const fs::path chosen = pathInEnvironment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : "/" / pathInEnvironment("HOME") / ".local/share") / kFolderName;
}

}  // namespace host
