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

// The parent of the program's own folder: the build folder, or the prefix that the game is installed under.
fs::path programRoot() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
}

}  // namespace

// The build keeps its libraries where an install puts them.
fs::path gameLibrary() {
    return programRoot() / "lib" / kFolderName / "libgame.so";
}

fs::path assetFolder() {
    std::error_code error;
    const fs::path installed = programRoot() / "share" / kFolderName;
    return fs::is_directory(installed, error) ? installed : programRoot() / "assets";
}

fs::path dataFolder() {
    const fs::path chosen = pathInEnvironment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : "/" / pathInEnvironment("HOME") / ".local/share") / kFolderName;
}

}  // namespace host
