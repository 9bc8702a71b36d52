#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>
#include <utility>

#include "engine/base/Events.h"
#include "engine/base/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;  // bytes; many times the largest asset
constexpr mode_t kFileMode = 0666;                 // before the user's umask
// Another game holds the lock for the few milliseconds of a write. One stopped while it wrote must not stop this one.
constexpr auto kLongestWaitForLock = std::chrono::seconds(2);
constexpr auto kLockPollInterval = std::chrono::milliseconds(1);

struct Folders {
    fs::path assets;
    fs::path writable;
    std::vector<fs::path> searched;
};

Folders& folders() {
    static Folders instance;
    return instance;
}

// Names come from inside the assets too, and must not lead out of the game's folders.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

fs::path locate(std::string_view name) {
    for (const fs::path& folder : folders().searched) {
        if (folder.empty()) continue;  // no writable folder: a bare name would be looked for in the current one
        std::error_code error;
        if (fs::is_regular_file(folder / name, error)) return folder / name;
    }
    return folders().assets / name;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// The bytes must be on the disk before the rename, or a power cut could leave an empty file under the real name.
std::error_code writeToDisk(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (file < 0) return lastError();
    std::error_code error;
    if (!writeAll(file, bytes) || ::fsync(file) != 0) error = lastError();
    if (::close(file) != 0 && !error) error = lastError();
    return error;
}

// Named after the process, so that two running games never write into the same draft.
fs::path draftOf(const fs::path& path, pid_t writer) {
    return path.string() + "." + std::to_string(writer) + ".tmp";
}

std::string makeFolderOf(const fs::path& path) {
    std::error_code error;
    if (!fs::create_directories(path.parent_path(), error) && error) {
        return "cannot make its folder: " + error.message();
    }
    return "";
}

// Why the file could not be replaced, or nothing.
std::string replace(const fs::path& path, std::string_view bytes) {
    const fs::path draft = draftOf(path, ::getpid());
    std::error_code ignored;
    fs::remove(draft, ignored);
    std::error_code error = writeToDisk(draft, bytes);
    if (!error) fs::rename(draft, path, error);
    if (!error) return "";
    fs::remove(draft, ignored);
    return error.message();
}

// While one process updates a file, others that would update one in the same folder wait. The folder is locked, not
// the file, which each replacement makes anew. Where the folder cannot be locked at all, the update goes on without:
// the replacement itself then says what is wrong.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (handle_ >= 0) ::close(handle_);  // which lets the lock go
    }

    // Why the lock was not had, or nothing.
    const std::string& failure() const { return failure_; }

private:
    int handle_;
    std::string failure_;
};

FolderLock::FolderLock(const fs::path& folder) : handle_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const auto givingUp = std::chrono::steady_clock::now() + kLongestWaitForLock;
    while (handle_ >= 0 && ::flock(handle_, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR)) {
        if (std::chrono::steady_clock::now() > givingUp) {
            failure_ = "another program has held its folder for too long";
            return;
        }
        std::this_thread::sleep_for(kLockPollInterval);
    }
}

// A lasting failure is logged when it begins, and again only if it comes back after a success.
bool succeeded(const fs::path& path, const std::string& failure) {
    static std::set<fs::path> failing;
    if (failure.empty()) {
        failing.erase(path);
        return true;
    }
    if (failing.insert(path).second) log::warn("Cannot write %s: %s", path.c_str(), failure.c_str());
    return false;
}

}  // namespace

void setAssetFolder(fs::path folder) {
    folders().assets = std::move(folder);
}

// A folder given relative to the current one is taken from there now, so that nothing is written relative to the
// current folder later.
void setWritableFolder(fs::path folder) {
    std::error_code error;
    folders().writable = folder.empty() ? std::move(folder) : fs::absolute(folder, error);
}

const fs::path& writableFolder() {
    return folders().writable;
}

void setSearchPaths(std::vector<fs::path> searched) {
    folders().searched = std::move(searched);
}

std::optional<std::string> read(std::string_view name) {
    if (!isPlainName(name)) {
        reportMissing(name, "is not a plain file name");
        return std::nullopt;
    }
    std::string reason;
    std::optional<std::string> bytes = readPath(locate(name), reason);
    if (!bytes) reportMissing(name, reason);
    return bytes;
}

std::optional<std::string> readPath(const fs::path& path, std::string& reason) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);  // fails for anything but a regular file
    if (error || size > kLargestFile) {
        reason = error ? error.message() : "the file is too large";
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream || !stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
        reason = stream.eof() ? "the file shrank while it was read" : std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

bool writeAtomically(const fs::path& path, std::string_view bytes) {
    return updateAtomically(path, [bytes] { return std::string(bytes); });
}

bool updateAtomically(const fs::path& path, const std::function<std::optional<std::string>()>& bytes) {
    std::string failure = path.is_absolute() ? makeFolderOf(path) : "no folder to keep it in was given";
    if (failure.empty()) {
        const FolderLock lock(path.parent_path());
        failure = lock.failure();
        if (const std::optional<std::string> wanted = failure.empty() ? bytes() : std::nullopt) {
            failure = replace(path, *wanted);
        }
    }
    return succeeded(path, failure);
}

void removeAbandonedDrafts(const fs::path& path) {
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string dotAndNumber = entry->path().stem().extension();
        const pid_t writer = dotAndNumber.empty() ? 0 : std::atoi(dotAndNumber.c_str() + 1);
        if (writer <= 0 || entry->path() != draftOf(path, writer)) continue;
        if (::kill(writer, 0) != 0 && errno == ESRCH) ::unlink(entry->path().c_str());
    }
}

}  // namespace engine::files
