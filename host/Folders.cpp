#include "host/Folders.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "ant-to-zebra";
constexpr std::size_t kUserEntryRoom = 16 << 10;  // bytes, where the C library suggests none

// The library that holds the engine: the loader found it beside the program, or where the user asked it to look.
fs::path engineLibrary() {
    Dl_info found{};
    const auto inEngine = reinterpret_cast<void*>(&engine::log::warn);
    return dladdr(inEngine, &found) != 0 && found.dli_fname ? found.dli_fname : "";
}

// The folder above the program's own. Where the kernel cannot say which program runs (no /proc, in a sandbox or a
// chroot), the engine's library tells, as the loader found it. A place relative to the current folder is never
// taken: a stranger's library could wait there.
fs::path programRoot() {
    std::error_code error;
    if (const fs::path program = fs::read_symlink("/proc/self/exe", error); !error && program.is_absolute()) {
        return program.parent_path().parent_path();
    }
    const fs::path library = engineLibrary();
    if (!library.is_absolute()) {
        throw std::runtime_error(
            "Cannot tell where the program lies: /proc/self/exe cannot be read, and its libraries were not found by a "
            "full path");
    }
    // Built, it is lib/libplatform.so; installed, lib/ant-to-zebra/libplatform.so.
    const fs::path folder = library.parent_path();
    return folder.filename() == kFolderName ? folder.parent_path().parent_path() : folder.parent_path();
}

// Both folders are named from the parent of the program's own.
fs::path installedOrBuilt(const char* installedParent, const char* built) {
    std::error_code error;
    const fs::path root = programRoot();
    const fs::path installed = root / installedParent / kFolderName;
    return fs::is_directory(installed, error) ? installed : root / built;
}

// A folder from the root, but not the root itself: that is where a user without a home is put.
bool isHome(const fs::path& folder) {
    return folder.is_absolute() && !folder.relative_path().empty();
}

fs::path pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path homeInUserDatabase() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> room(suggested > 0 ? static_cast<std::size_t>(suggested) : kUserEntryRoom);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = getpwuid_r(getuid(), &entry, room.data(), room.size(), &found)) == ERANGE) {
        room.resize(room.size() * 2);
    }
    return error == 0 && found && found->pw_dir ? found->pw_dir : "";
}

fs::path homeFolder() {
    if (fs::path home = pathInEnvironment("HOME"); isHome(home)) return home;
    if (fs::path home = homeInUserDatabase(); isHome(home)) return home;
    return "";
}

}  // namespace

fs::path gameLibrary() {
    return installedOrBuilt("lib", "lib") / "libgame.so";
}

fs::path assetFolder() {
    return installedOrBuilt("share", "assets");
}

fs::path dataFolder() {
    if (const fs::path chosen = pathInEnvironment("XDG_DATA_HOME"); chosen.is_absolute()) return chosen / kFolderName;
    const fs::path home = homeFolder();
    if (home.empty()) {
        static bool said = false;
        if (!said) {
            engine::log::warn("This user has no home folder, so nothing is saved: neither progress nor pictures");
            said = true;
        }
        return "";
    }
    return home / ".local/share" / kFolderName;
}

}  // namespace host
