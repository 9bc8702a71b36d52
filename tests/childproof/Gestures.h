// Thinks up what one finger does next. It sees the running scene as a child does, as things and places, and knows
// no game's rules but for the shapes of the letters. It comes back to the spots that answered with a sound.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/base/Geometry.h"

namespace childproof {

// Apart from the game's own luck, and the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    int below(int count) { return static_cast<int>(engine_() % static_cast<unsigned>(count)); }
    bool oneIn(int count) { return below(count) == 0; }
    engine::Vec2 within(const engine::Rect& box) { return {box.x + share() * box.width, box.y + share() * box.height}; }
    auto oneOf(const auto& items) { return items[below(static_cast<int>(std::size(items)))]; }

private:
    float share() { return static_cast<float>(below(1000)) / 1000; }

    std::mt19937 engine_;
};

// The finger lands on the first point, moves through the others and lifts where it is.
using Gesture = std::deque<engine::Vec2>;

class Gestures {
public:
    explicit Gestures(Dice& dice) : dice_(dice) {}

    // One that may bring the game on. It does not aim at the fly-out or the arrows.
    Gesture purposeful();
    // One of those, or a scribble, a poke at a button, or a touch outside the window.
    Gesture any();

    void noteAnswerAt(engine::Vec2 point);
    void forgetAnswers() { answers_.clear(); }

private:
    void look();
    engine::Vec2 grip();
    engine::Vec2 anywhere();
    Gesture carry();
    Gesture rub();
    Gesture scribble();
    Gesture traceLetter();

    Dice& dice_;
    std::vector<engine::Rect> things_;  // what can be seen, backgrounds apart
    std::vector<engine::Vec2> places_;  // where any node stands, hidden or not
    std::deque<engine::Vec2> answers_;
};

}  // namespace childproof
