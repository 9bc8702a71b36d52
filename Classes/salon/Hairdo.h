// How a salon animal wears its hair when the scene opens: where each strand is rooted, how long it is and how it curls.
#pragma once

#include <span>

#include "engine/base/Geometry.h"

enum class HairType { Straight = 1, Curl, SoftCurl };

// The height of a strand's picture, and so the length of a strand at scale 1.
inline constexpr float kFullStrandLength = 390;

// Front strands start out layered as a dryer held here would leave them: the nearer over the further.
inline constexpr engine::Vec2 kLayeringPoint{283, 0};

// The rotation of a strand that points straight away from the point: degrees, clockwise from upright.
inline float rotationAwayFrom(engine::Vec2 point, engine::Vec2 root) {
    return 270 - engine::degrees(std::atan2(point.y - root.y, point.x - root.x));
}

struct StrandStyle {
    engine::Vec2 root;
    float length = 0;  // design units
    HairType type = HairType::SoftCurl;
    std::optional<float> rotation = {};  // of a strand that leaves the fan
};

struct Hairdo {
    engine::Color color;
    std::optional<engine::Vec2> fanPoint;  // the strands lean away from it; without one they stand upright
    std::span<const StrandStyle> front;    // drawn over the portrait
    std::span<const StrandStyle> back;     // drawn behind it

    float rotationOf(const StrandStyle& strand) const {
        return strand.rotation.value_or(fanPoint ? rotationAwayFrom(*fanPoint, strand.root) : 0);
    }
};
