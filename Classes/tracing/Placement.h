// Where a scene stands an animal, and the way between the scene's coordinates and the skeleton's own.
#pragma once

#include "engine/base/Geometry.h"

struct Placement {
    engine::Vec2 position;
    engine::Vec2 scale{1, 1};  // a negative x mirrors the animal

    // Skeleton space has scale 1, its origin at the node's position, and y up.
    constexpr engine::Vec2 toSkeleton(engine::Vec2 inScene) const {
        return {(inScene.x - position.x) / scale.x, (inScene.y - position.y) / scale.y};
    }
};
