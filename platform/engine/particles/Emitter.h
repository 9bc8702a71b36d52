// What a particle file says: a property list of how many particles are born, where, and how they move and change.
// Every number may have a variance, under the same key with "Variance" appended.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

struct Emitter {
    // A value, give or take its variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };
    using ColorSpread = std::array<Spread, 4>;  // red, green, blue, alpha; 0 to 1

    std::string texture;
    int maxParticles = 0;
    float duration = 0;      // seconds of emitting; below 0 for ever
    float emissionRate = 0;  // a second: as many as keep the system full
    Vec2 gravity;
    Vec2 positionVariance;
    Spread lifespan;
    Spread angle;  // degrees, anticlockwise from the right
    Spread speed;
    Spread startSize;
    Spread finishSize;  // below 0: as at the start
    Spread startRotation;
    Spread finishRotation;
    ColorSpread startColor;
    ColorSpread finishColor;

    // Nothing, and the reason, for text that is not a usable particle file.
    static std::optional<Emitter> parse(std::string_view propertyList, std::string& reason);
};

}  // namespace engine
