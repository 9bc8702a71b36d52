// Lets one frame's time pass for the nodes under a root: first their actions, then their updates, then their timers.
// What a callback starts begins with the next frame; what it stops or removes gets no further step.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
public:
    // Breaks off as soon as `goesOn` says no.
    static void advance(Node& root, float seconds, const std::function<bool()>& goesOn);
};

}  // namespace engine
