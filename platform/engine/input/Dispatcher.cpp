/*
 * Passes each touch to the nodes that claimed it when it began, and each released key to every
 * running node that listens for keys. touchBegan asks the listeners and stores the claimants under
 * the finger's number; the later touch calls look them up there and do nothing for an unknown
 * finger.
 */
#include "engine/input/Dispatcher.h"

namespace engine {
namespace {

// The references keep the nodes alive while handlers change the tree.
std::vector<Ref<Node>> listenersFromTheTop(Node& root) {
    std::vector<Ref<Node>> nodes;
    root.forEachInDrawingOrder([&](Node& node) {
        if (node.touchListener().began || node.keyListener()) nodes.emplace_back(&node);
    });
    std::ranges::reverse(nodes);
    return nodes;
}

void place(Touch& touch, Vec2 location) {
    touch.previousLocation = std::exchange(touch.location, location);
}

}  // namespace

// Handlers are called through copies, because one may remove its own listener.

void Dispatcher::touchBegan(Node& root, int finger, Vec2 location) {
    // If the finger still counts as down, its old claimants hear of a cancel before the new touch
    // begins.
    touchCancelled(finger);
    Finger down{make<Touch>(), {}};
    down.touch->id = finger;
    down.touch->location = down.touch->previousLocation = down.touch->startLocation = location;
    for (const Ref<Node>& node : listenersFromTheTop(root)) {
        const TouchListener listener = node->touchListener();
        // An earlier handler may have stopped this node since the list was made.
        if (!node->isRunning() || !listener.began || !listener.began(*down.touch)) continue;
        down.claimants.push_back(node);
        if (listener.swallows) break;
    }
    fingers_[finger] = std::move(down);
}

void Dispatcher::touchMoved(int finger, Vec2 location) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    // A copy, because a handler may clear fingers_ in the middle of the calls.
    const Finger moved = found->second;
    place(*moved.touch, location);
    tell(moved, &TouchListener::moved);
}

void Dispatcher::touchEnded(int finger, Vec2 location) {
    // The finger leaves the map before its claimants are told, so a handler that calls back in
    // finds it gone.
    const auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    place(*lifted.mapped().touch, location);
    tell(lifted.mapped(), &TouchListener::ended);
}

void Dispatcher::touchCancelled(int finger) {
    if (const auto lost = fingers_.extract(finger)) tell(lost.mapped(), &TouchListener::cancelled);
}

void Dispatcher::keyReleased(Node& root, KeyCode key) {
    for (const Ref<Node>& node : listenersFromTheTop(root)) {
        if (const KeyListener listener = node->keyListener(); listener && node->isRunning()) listener(key);
    }
}

void Dispatcher::tell(const Finger& finger, Handler handler) {
    for (const Ref<Node>& node : finger.claimants) {
        if (const auto call = node->touchListener().*handler; call && node->isRunning()) call(*finger.touch);
    }
}

}  // namespace engine
