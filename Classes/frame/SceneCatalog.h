// Every screen by its class name, with the game it belongs to. The chooser finds a game's way in here,
// and a host without a window can open any screen directly.
#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Scene.h"
#include "frame/SavedAnimal.h"

struct CatalogScene {
    std::string_view className;
    int category = 0;  // 0 for the title screen and the chooser
    engine::Ref<engine::Scene> (*createScene)() = nullptr;
    const SavedAnimal* savedAnimal = nullptr;  // for the games that keep their animal
};

// The first scene of each category is the one that the chooser opens.
std::span<const CatalogScene> sceneCatalog();
