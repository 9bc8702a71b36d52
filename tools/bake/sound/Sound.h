// A sound as read from its source: which file it becomes, and how to make it. docs/sound.md describes the sources.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/sound/Mastering.h"

namespace bake::sound {

struct Sound {
    std::string file;
    std::string place;  // "source:line"
    std::string text;   // all that decides how it sounds
    std::vector<std::function<Samples(Random&)>> layers;
    Finish finish;
};

// Reads a ".lines" table of speakers and what they say.
std::vector<Sound> readSpokenLines(const std::filesystem::path& source);

// Reads a ".sounds" book of recipes.
std::vector<Sound> readRecipes(const std::filesystem::path& source);

// The same sound always gives the same samples. Safe on any thread.
Samples render(const Sound& sound);

}  // namespace bake::sound
