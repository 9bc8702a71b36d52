// All in which tracing a capital letter differs from tracing a small one.
#pragma once

#include <span>

#include "engine/scene/Scene.h"
#include "tracing/Letter.h"

class MaskNode;

struct LetterCase {
    // How a finished stroke is greeted.
    enum class Cheer { kPoppingDots, kStarPuff };

    // The debug lines that each case words in its own way.
    struct DebugLines {
        void (*firstFood)(int index);
        void (*moved)(int confirmed, int nearest);
        void (*strokeKept)(int doneDots);
        void (*touchEnded)(int count, engine::Vec2 firstDot);
    };

    std::span<const Letter> letters;
    const char* artPattern;  // takes the letter's number
    engine::Vec2 artOffset;  // from the middle of the screen
    MaskNode** publishedMask;
    int endSlack;           // a stroke is finished within this many points of its last
    int longestFirstPause;  // seconds between the pulses of the first dot
    Cheer cheer;
    bool speaksOnOpening;
    bool nextArrowSilences;
    engine::Ref<engine::Scene> (*createNextScene)();
    DebugLines debug;
};
