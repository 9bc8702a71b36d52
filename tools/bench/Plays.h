// What the finger does in each scene while it is measured: the things that make the scene work hardest.
#pragma once

#include <string_view>

#include "bench/Player.h"
#include "tracing/AnimalRoster.h"

namespace bench {

struct Play {
    std::string_view scene;
    void (*run)(Player&) = nullptr;  // in the scene, just opened for AnimalNo
    int animalCount = 1;
    int lion = animalCount == kAnimalCount ? kLion : 1;  // the heaviest animal, under this scene's number for it
};

// Throws if the scene has none.
const Play& playOf(std::string_view scene);

}  // namespace bench
