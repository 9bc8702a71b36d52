#include "frame/SceneCatalog.h"

#include "frame/GameState.h"
#include "frame/LevelScreen.h"
#include "frame/MainScreen.h"

std::span<const CatalogScene> sceneCatalog() {
    static constexpr CatalogScene kScenes[] = {
        {"MainScreen", 0, MainScreen::createScene}, {"LevelScreen", 0, LevelScreen::createScene},

        // Letter cards

        // Feeding

        // Bath and hair salon

        // Doctor

        // Puzzle

        // Dot-to-dot

        // Spot the difference

        // Tracing

        // Spelling
    };
    return kScenes;
}
