// A finger on the headless game. Every frame is drawn to its last pixel, and timed.
#pragma once

#include <functional>
#include <span>

#include "bench/Samples.h"
#include "support/HeadlessGame.h"

namespace bench {

// In milliseconds, but for the calls.
struct FrameSamples {
    Samples work;     // touches, actions, animation, and whatever these load or draw into textures
    Samples drawing;  // from the walk over the scene until the driver has finished
    Samples whole;
    Samples drawCalls;
};

// Milliseconds from asking for a scene until its first frame is drawn. It is opened from another screen,
// so that none of its pictures is in memory.
double timeOpening(support::HeadlessGame& game, std::string_view scene, int animal);

class Player {
public:
    Player(support::HeadlessGame& game, FrameSamples& samples) : game_(game), samples_(samples) {}

    void wait(float seconds);
    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 goal);  // at a child's speed
    void lift();

    void tap(engine::Vec2 point) { stroke({&point, 1}); }
    void drag(engine::Vec2 from, engine::Vec2 to) { stroke(std::array{from, to}); }
    void stroke(std::span<const engine::Vec2> points);
    // Presses at `tool` and scrubs all over the area, from top to bottom.
    void rub(engine::Vec2 tool, const engine::Rect& area);

private:
    void timeFrame(const std::function<void()>& step);

    support::HeadlessGame& game_;
    FrameSamples& samples_;
    engine::Vec2 finger_;
};

}  // namespace bench
