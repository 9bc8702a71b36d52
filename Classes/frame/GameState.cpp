/*
 * Defines the shared values and sets their starting state.
 */
#include "frame/GameState.h"

#include <utility>

#include "engine/base/Random.h"

int AnimalNo;
int Category;
int Ads_Count;
bool IsLevel;
bool isSoundOnOff;
bool isMusicOnOff;
int currentScreen;
bool isScrollViewTouch;

void resetGameState() {
    AnimalNo = Category = Ads_Count = 1;
    IsLevel = isSoundOnOff = isMusicOnOff = isScrollViewTouch = false;
    currentScreen = 0;
}

bool isIntroductionDue() {
    // The exchange stands first so that IsLevel is cleared on every call; the draw happens only
    // when it was false.
    return std::exchange(IsLevel, false) || engine::randomBelow(5) == 2;
}
