/*
 * Lists the screens' factories in one constant table and hands out a view of it. The chooser's
 * Gotoplay takes the first row whose category matches, so the order of rows decides which screen a
 * card opens. The table lasts for the whole program, so the span stays valid wherever it is kept.
 */
#include "frame/SceneCatalog.h"

#include "cards/FlashCard.h"
#include "cards/Puzzal_View.h"
#include "cards/SpelingView.h"
#include "cards/Spot_Diffrent.h"
#include "care/BathView.h"
#include "care/Bath_LevelScreen.h"
#include "care/FoodView.h"
#include "doctor/Doctor_Ant.h"
#include "doctor/Doctor_Bear.h"
#include "doctor/Doctor_Duck.h"
#include "doctor/Doctor_Elephant.h"
#include "doctor/Doctor_Jaguar.h"
#include "doctor/Doctor_Kangaroo.h"
#include "doctor/Doctor_LevelScreen.h"
#include "doctor/Doctor_Lion.h"
#include "doctor/Doctor_Monkey.h"
#include "doctor/Douctor_Quail.h"
#include "frame/GameState.h"
#include "frame/LevelScreen.h"
#include "frame/MainScreen.h"
#include "salon/HairSalon.h"
#include "tracing/AlphabatTracing.h"
#include "tracing/Alphabet_Level_Screen.h"
#include "tracing/Connect_Dot.h"
#include "tracing/SmallTracing.h"

namespace {

// Keep a game's way in above its other screens: with HairSalon above its Bath_LevelScreen row, the
// card would skip that screen. Bath_LevelScreen stands here twice, once for each game that enters
// through it, so a class name alone does not pick out one row. Rows of category 0 match no card,
// since cards count from 1. Rows without a fourth value have a null savedAnimal.
constexpr CatalogScene kScenes[] = {
    {"MainScreen", 0, MainScreen::createScene},
    {"LevelScreen", 0, LevelScreen::createScene},
    {"FlashCard", kLetterCards, FlashCard::createScene},
    {"FoodView", kFeeding, FoodView::createScene},
    {"Bath_LevelScreen", kBath, Bath_LevelScreen::createScene},
    {"BathView", kBath, BathView::createScene},
    {"Bath_LevelScreen", kHairSalon, Bath_LevelScreen::createScene},
    {"HairSalon", kHairSalon, HairSalon::createScene},
    {"Doctor_LevelScreen", kDoctor, Doctor_LevelScreen::createScene},
    {"Doctor_Bear", kDoctor, Doctor_Bear::createScene},
    {"Doctor_Lion", kDoctor, Doctor_Lion::createScene},
    {"Doctor_Kangaroo", kDoctor, Doctor_Kangaroo::createScene},
    {"Doctor_Ant", kDoctor, Doctor_Ant::createScene},
    {"Doctor_Elephant", kDoctor, Doctor_Elephant::createScene},
    {"Doctor_Duck", kDoctor, Doctor_Duck::createScene},
    {"Doctor_Jaguar", kDoctor, Doctor_Jaguar::createScene},
    {"Douctor_Quail", kDoctor, Douctor_Quail::createScene},
    {"Doctor_Monkey", kDoctor, Doctor_Monkey::createScene},
    {"Puzzal_View", kPuzzle, Puzzal_View::createScene, &kPuzzleAnimal},
    {"Connect_Dot", kDotToDot, Connect_Dot::createScene, &kDotToDotAnimal},
    {"Spot_Diffrent", kSpotTheDifference, Spot_Diffrent::createScene, &kSpotTheDifferenceAnimal},
    {"Alphabet_Level_Screen", kTracing, Alphabet_Level_Screen::createScene},
    {"AlphabatTracing", kTracing, AlphabatTracing::createScene},
    {"SmallTracing", kTracing, SmallTracing::createScene},
    {"SpelingView", kSpelling, SpelingView::createScene},
};

}  // namespace

std::span<const CatalogScene> sceneCatalog() {
    return kScenes;
}
