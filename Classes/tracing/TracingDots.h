// The two dots of each stroke, numbered from 1. They are hidden nearly all the time: what the child sees is the eater,
// and the box of the start dot beneath it is what takes the touch. A dot's opacity says whether it may start a stroke.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "tracing/LetterCase.h"

class TracingDots {
public:
    TracingDots(engine::Node& layer, const LetterCase& letterCase, const Letter& letter);

    // The dots fly to their places, and then the first stroke can be started.
    void Play_Effect();
    // Whether the touch starts a stroke.
    bool press(engine::Vec2 point);

    void offerAgain(const Stroke& stroke);
    void offerNext(const Stroke& next);
    void cheer();

    int activeDot() const { return ActiveDot; }
    engine::Vec2 firstDotPosition() const { return dot(1)->position(); }

private:
    engine::Sprite* dot(int number) const { return DotSprites[number - 1]; }
    int count() const { return static_cast<int>(DotSprites.size()); }
    bool popsUp() const { return case_.cheer == LetterCase::Cheer::kPoppingDots; }
    void take(int number);

    engine::Node& layer_;
    const LetterCase& case_;
    std::vector<engine::Vec2> DotPoints;
    std::vector<engine::Sprite*> DotSprites;
    int ActiveDot = 1;  // the one that started the present stroke; the end dot is the next
};
