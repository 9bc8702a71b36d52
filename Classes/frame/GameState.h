// The few values that all screens share. They last for one run of the app, and only the render thread touches them.
#pragma once

extern int AnimalNo;            // 1 to 26; 1 to 4 in the bath and the salon
extern int Category;            // the chosen game, 1 to 10
extern int Ads_Count;           // scenes built since the last advertisement
extern bool IsLevel;            // the child has just come from the chooser
extern bool isSoundOnOff;       // true mutes the effects
extern bool isMusicOnOff;       // true mutes the music
extern int currentScreen;       // the chooser's page, from 1
extern bool isScrollViewTouch;  // whether the chooser's pager takes touches

// The values of Category, in the order of the chooser's pages.
enum Game {
    kLetterCards = 1,
    kFeeding,
    kBath,
    kHairSalon,
    kDoctor,
    kPuzzle,
    kDotToDot,
    kSpotTheDifference,
    kTracing,
    kSpelling,
};
inline constexpr int kGameCount = kSpelling;

// Keys of the store.
inline constexpr const char* kAdScaleRatioKey = "AdScaleRatio";
inline constexpr const char* kCategoryVisitedKey = "IsCategory_%d";
inline constexpr const char* kChooserIntroducedKey = "isMainScreen";

// Gives every value what it holds when the process starts.
void resetGameState();

// Whether a game's scene speaks its introduction: always when the child comes from the chooser, and then
// one time in five. Clears IsLevel.
bool isIntroductionDue();
