// Loads the game's shared library and calls its native entry.
#pragma once

#include <filesystem>

#include "engine/app/Application.h"

namespace host {

// The library stays loaded until the process ends. Throws std::runtime_error if it is missing or is no game.
engine::Application& loadGame(const std::filesystem::path& library);

}  // namespace host
