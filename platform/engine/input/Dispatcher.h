// Hands touches and keys to the listeners under a root node, from the topmost node down,
// and remembers who claimed each finger.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Dispatcher {
public:
    void touchBegan(Node& root, int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    void touchCancelled(int finger);
    void keyReleased(Node& root, KeyCode key);

    // The fingers that are down no longer belong to anyone.
    void forgetTouches() { fingers_.clear(); }

private:
    struct Finger {
        Ref<Touch> touch;
        std::vector<Ref<Node>> claimants;
    };
    using Handler = std::function<void(Touch&)> TouchListener::*;

    static void tell(const Finger& finger, Handler handler);

    std::map<int, Finger> fingers_;
};

}  // namespace engine
