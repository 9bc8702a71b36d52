// Where the spelling game lays out a word of each length, and how each animal stands and cheers there.
#pragma once

#include <algorithm>
#include <array>

#include "engine/base/Geometry.h"
#include "tracing/AnimalRoster.h"

// Shorter words fill only the first slots of tileHomes and leave the rest at (0, 0), so a reader
// must stop at the word's letter count. The 3-letter entry, for instance, has places in slots 0 to
// 2 only.
struct WordLayout {
    std::array<engine::Vec2, 8> tileHomes;
    float firstPanelX;
    float panelGap;  // between panels at their full width
    float panelScale = 1;
};

// clang-format off
inline constexpr WordLayout kWordLayouts[] = {
    {.tileHomes = {{{179.98f, 618.57f}, {489.04f, 325.1f}, {866.42f, 457.88f}}},
     .firstPanelX = 300, .panelGap = 80},
    {.tileHomes = {{{159.98f, 618.57f}, {766.42f, 325.1f}, {866.42f, 618.57f}, {220, 325.1f}}},
     .firstPanelX = 200, .panelGap = 60},
    {.tileHomes = {{{159.98f, 618.57f}, {766.42f, 325.1f}, {866.42f, 618.57f}, {410, 325.1f}, {120, 375.1f}}},
     .firstPanelX = 110, .panelGap = 50},
    {.tileHomes = {{{159.98f, 618.57f}, {666.42f, 325.1f}, {866.42f, 618.57f}, {380, 325.1f}, {120, 375.1f},
                    {930, 415.1f}}},
     .firstPanelX = 100, .panelGap = 13},
    {.tileHomes = {{{151.59f, 653.51f}, {94.69f, 488.74f}, {227.97f, 346.8f}, {940.75f, 639.58f}, {534.96f, 334.83f},
                    {800.03f, 332.39f}, {899.36f, 461.37f}}},
     .firstPanelX = 80, .panelGap = -5, .panelScale = 0.8f},
    {.tileHomes = {{{151.59f, 653.51f}, {94.69f, 488.74f}, {147.97f, 316.8f}, {870.75f, 639.58f}, {404.96f, 334.83f},
                    {650.03f, 332.39f}, {899.36f, 476.37f}, {879.36f, 341.37f}}},
     .firstPanelX = 70, .panelGap = -25, .panelScale = 0.8f},
};
// clang-format on

// For words of 3 to 8 letters.
constexpr const WordLayout& wordLayout(size_t letters) {
    // The table starts at 3 letters: a word of 3 reads entry 0 and a word of 8 reads entry 5.
    // Nothing checks the range here, so the caller must keep to it, and a new length needs its
    // entry in sequence.
    return kWordLayouts[letters - 3];
}

struct SpellingPose {
    float scale = 0.3f;
    float shiftX = 0;
    bool hasShadow = true;
};

constexpr SpellingPose spellingPose(int animalNo) {
    // Members left out of the braces keep the defaults of SpellingPose: the iguana still has a
    // shiftX of 0, and the narwhal keeps its scale of 0.3 and its shadow.
    if (animalNo == kIguana) return {.scale = 0.22f, .hasShadow = false};
    if (animalNo == kNarwhal) return {.shiftX = 40};
    return {};
}

constexpr const char* spellingCheer(int animalNo) {
    constexpr std::array kWithTheSecondMove{kBear,    kElephant, kFish,  kGiraffe, kJaguar,  kMonkey,
                                            kOctopus, kQuail,    kRhino, kSnake,   kUnicorn, kYak};
    // An animal outside the list cheers with "Tap".
    return std::ranges::count(kWithTheSecondMove, animalNo) > 0 ? "Tap2" : "Tap";
}
