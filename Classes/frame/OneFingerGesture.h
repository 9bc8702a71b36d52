// A gesture made with one finger, when a child has several on the glass: which finger holds it, and which are heard.
// The finger that holds it is heard; the others only while no finger holds it.
#pragma once

#include <functional>

#include "engine/Engine.h"

// What happens when a finger comes down while another holds the gesture.
enum class FingerRule {
    FirstKeeps,       // the holder keeps it, and the newcomer is turned away
    LatestTakesOver,  // the newcomer takes it over from where it lands; when it lifts, the finger before takes it back
};

// Handlers that take points in the layer's space. Any but `began` may be left out.
struct OneFingerHandlers {
    // Whether the finger now holds the gesture. Under LatestTakesOver it is also how a finger takes the gesture back.
    std::function<bool(engine::Vec2)> began;
    std::function<void(engine::Vec2 point, engine::Vec2 previous)> moved;
    std::function<void(engine::Vec2)> ended;
    std::function<void()> cancelled;
    // Whether the gesture is still held, which the game may end before the finger lifts; left out, it is held until
    // the finger that holds it lifts or is lost.
    std::function<bool()> isHeld;
};

// Claims every touch that reaches the layer, except one turned away, and swallows it.
void listenToOneFinger(engine::Node& layer, FingerRule rule, OneFingerHandlers handlers);
