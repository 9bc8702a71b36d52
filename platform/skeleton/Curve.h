// One number over time: keys joined by straight lines, steps or cubic Bezier curves.
#pragma once

#include <optional>
#include <vector>

namespace skeleton {

struct Key {
    // The way from this key to the next.
    enum class Join { Straight, Step, Bezier };

    struct Handle {
        float time = 0;
        float value = 0;
    };

    float time = 0;
    float value = 0;
    Join join = Join::Straight;
    Handle leaving{};
    Handle arriving{};
};

// Keys in order of time.
using Curve = std::vector<Key>;

// Nothing before the first key; the last key's value ever after it.
std::optional<float> valueAt(const Curve& curve, float time);

}  // namespace skeleton
