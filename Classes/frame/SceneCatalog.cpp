#include "frame/SceneCatalog.h"

#include "cards/FlashCard.h"
#include "cards/SpelingView.h"
#include "frame/GameState.h"
#include "frame/LevelScreen.h"
#include "frame/MainScreen.h"

std::span<const CatalogScene> sceneCatalog() {
    static constexpr CatalogScene kScenes[] = {
        {"MainScreen", 0, MainScreen::createScene},
        {"LevelScreen", 0, LevelScreen::createScene},

        // Letter cards
        {"FlashCard", kLetterCards, FlashCard::createScene},

        // Feeding

        // Bath and hair salon

        // Doctor

        // Puzzle

        // Dot-to-dot

        // Spot the difference

        // Tracing

        // Spelling
        {"SpelingView", kSpelling, SpelingView::createScene},
    };
    return kScenes;
}
