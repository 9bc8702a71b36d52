/*
 * Walks the tree once to list what is due, then steps actions, updates and timers from those
 * lists. Callbacks may therefore change the tree freely, and what they add is not in this frame's
 * lists. `goesOn` is asked again before each call.
 */
#include "engine/scene/Scheduler.h"

namespace engine {

void Scheduler::advance(Node& root, float seconds, const std::function<bool()>& goesOn) {
    // Holding the node keeps it alive through a callback that removes it.
    struct Due {
        Ref<Node> node;
        Ref<Action> action;
    };
    std::vector<Due> actions, timers;
    std::vector<Ref<Node>> updates;
    root.forEachInDrawingOrder([&](Node& node) {
        // Ended actions and timers leave their node's lists here, before the rest are collected.
        std::erase_if(node.actions_, [](const Ref<Action>& action) { return !action->isRunning(); });
        std::erase_if(node.timers_, [](const Node::Timer& timer) { return !timer.action->isRunning(); });
        for (const Ref<Action>& action : node.actions_) actions.push_back({&node, action});
        for (const Node::Timer& timer : node.timers_) timers.push_back({&node, timer.action});
        if (node.wantsUpdates_) updates.emplace_back(&node);
    });

    const auto step = [&](const std::vector<Due>& list) {
        for (const Due& due : list) {
            if (goesOn()) due.action->step(seconds);
        }
    };
    step(actions);
    for (const Ref<Node>& node : updates) {
        // An earlier callback may have removed the node, which is then still held but no longer
        // running.
        if (goesOn() && node->isRunning()) node->update(seconds);
    }
    step(timers);
}

}  // namespace engine
