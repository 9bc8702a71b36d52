// The two clouds that drift to and fro across a sky, turning round out of sight at each end.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

struct Cloud {
    struct Leg {
        float toX = 0;
        float seconds = 0;
    };

    std::string_view picture;
    engine::Vec2 start;
    Leg out;
    Leg back;
};

// The usual pair; a scene with another sky changes a copy.
struct Clouds {
    Cloud low{"Food_View_Cloud1.png", {1300, 690}, {-300, 13}, {1300, 14}};
    Cloud high{"Food_View_Cloud2.png", {-300, 720}, {1300, 12}, {-300, 13}};

    // The same pair with every leg taking this long.
    static Clouds crossingIn(float seconds);
};

void addClouds(engine::Node& parent, const Clouds& clouds = {});
