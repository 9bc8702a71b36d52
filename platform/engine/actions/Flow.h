// Actions that arrange other actions, and those that take no time:
//     leaf->runAction(sequence(delay(0.2f), moveTo(0.8f, {leaf->x(), -200}), removeSelf()));
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// One after another. Time that one does not need goes to the next, so a long frame loses nothing.
Ref<Action> sequence(std::vector<Ref<Action>> steps);
// All at once, until the last has ended.
Ref<Action> spawn(std::vector<Ref<Action>> parts);

template <std::derived_from<Action>... Steps>
Ref<Action> sequence(const Ref<Steps>&... steps) {
    return sequence(std::vector<Ref<Action>>{steps...});
}

template <std::derived_from<Action>... Parts>
Ref<Action> spawn(const Ref<Parts>&... parts) {
    return spawn(std::vector<Ref<Action>>{parts...});
}

Ref<Action> repeat(Ref<Action> action, std::uint32_t times);
// 4,294,967,295 times.
Ref<Action> repeatForever(Ref<Action> action);

Ref<Action> delay(float seconds);
Ref<Action> call(std::function<void()> function);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> flipX(bool flipped);  // of a sprite
Ref<Action> removeSelf();

}  // namespace engine
