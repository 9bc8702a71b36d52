// Finds the game's files by name and writes files safely.
// A name is looked up in the search paths first, then in the asset folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

void setAssetFolder(std::filesystem::path folder);
void setWritableFolder(std::filesystem::path folder);  // empty where there is none: then nothing is written
const std::filesystem::path& writableFolder();
void setSearchPaths(std::vector<std::filesystem::path> searched);

// The bytes of the first regular file of that name, which is a plain file name: no folder, not absolute.
// A failure is reported as missing.
std::optional<std::string> read(std::string_view name);

// The bytes of the file at that very path, or nothing and the reason. Reports nothing.
std::optional<std::string> readPath(const std::filesystem::path& path, std::string& reason);

// Replaces the file in one step, so that it always holds the old bytes or the new. Makes its folder if need be.
// A failure is logged and leaves the old file as it was. A relative path is refused: it would lead into whatever
// folder the program happens to be in, as the writable folder does when there is none.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same, while no other process updates a file in that folder: `bytes`, called under the lock, reads the file as
// it is now and gives what it is to hold, or nothing when that needs no writing. A lock that another process holds
// for seconds is a failure like a full disk.
bool updateAtomically(const std::filesystem::path& path, const std::function<std::optional<std::string>()>& bytes);

// Clears away what processes that were killed while replacing the file have left beside it.
void removeAbandonedDrafts(const std::filesystem::path& path);

}  // namespace engine::files
