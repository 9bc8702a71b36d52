// Fingers and keys as a node hears of them.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger, from down to up, in design units. Hold it in a Ref to read it later; it then keeps its last places.
struct Touch : Counted {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

// Hears of touches one by one. `began` claims a touch by returning true; only then do the others follow.
// A listener that swallows keeps a claimed touch from the nodes beneath it.
struct TouchListener {
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;
    bool swallows = true;
};

enum class KeyCode { Back = 6 };

// Hears of each key when it is released.
using KeyListener = std::function<void(KeyCode)>;

}  // namespace engine
