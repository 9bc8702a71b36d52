#include "frame/SceneCatalog.h"

#include "cards/FlashCard.h"
#include "cards/Puzzal_View.h"
#include "cards/SpelingView.h"
#include "care/BathView.h"
#include "care/Bath_LevelScreen.h"
#include "care/FoodView.h"
#include "frame/GameState.h"
#include "frame/LevelScreen.h"
#include "frame/MainScreen.h"
#include "salon/HairSalon.h"
#include "tracing/AlphabatTracing.h"
#include "tracing/Alphabet_Level_Screen.h"
#include "tracing/Connect_Dot.h"
#include "tracing/SmallTracing.h"

std::span<const CatalogScene> sceneCatalog() {
    static constexpr CatalogScene kScenes[] = {
        {"MainScreen", 0, MainScreen::createScene},
        {"LevelScreen", 0, LevelScreen::createScene},

        // Letter cards
        {"FlashCard", kLetterCards, FlashCard::createScene},

        // Feeding
        {"FoodView", kFeeding, FoodView::createScene},

        // Bath and hair salon
        {"Bath_LevelScreen", kBath, Bath_LevelScreen::createScene},
        {"BathView", kBath, BathView::createScene},
        {"Bath_LevelScreen", kHairSalon, Bath_LevelScreen::createScene},
        {"HairSalon", kHairSalon, HairSalon::createScene},

        // Doctor

        // Puzzle
        {"Puzzal_View", kPuzzle, Puzzal_View::createScene, &kPuzzleAnimal},

        // Dot-to-dot
        {"Connect_Dot", kDotToDot, Connect_Dot::createScene, &kDotToDotAnimal},

        // Spot the difference

        // Tracing
        {"Alphabet_Level_Screen", kTracing, Alphabet_Level_Screen::createScene},
        {"AlphabatTracing", kTracing, AlphabatTracing::createScene},
        {"SmallTracing", kTracing, SmallTracing::createScene},

        // Spelling
        {"SpelingView", kSpelling, SpelingView::createScene},
    };
    return kScenes;
}
