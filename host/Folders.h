// Where things lie. The game's library and assets are found from the place of the running program,
// in a build tree and in an installed one; where that place cannot be told, they throw.
#pragma once

#include <filesystem>

namespace host {

std::filesystem::path gameLibrary();
std::filesystem::path assetFolder();

// The user's data folder, by the desktop's convention. It is made when something is first written there.
// Empty for a user who has no home folder, which is logged once: then nothing is saved.
std::filesystem::path dataFolder();

}  // namespace host
