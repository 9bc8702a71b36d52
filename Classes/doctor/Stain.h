// A spot on an animal that wears away under a tool: a slot of its skeleton, and the area in which it is rubbed.
#pragma once

#include <string>

#include "frame/mHelper.h"

class Stain {
public:
    static constexpr int kRubs = 59;

    // The area is the picture's size, around the position.
    Stain(SkeletonNode* animal, std::string slot, std::string_view picture, engine::Vec2 position);

    // One rub, if the tool's box touches the stain. True for the rub that clears it.
    bool rubWith(const engine::Node& tool);

    bool isGone() const { return rubsLeft_ == 0; }
    engine::Vec2 position() const { return area_.center(); }

private:
    SkeletonNode* animal_;
    std::string slot_;
    engine::Rect area_;
    int rubsLeft_ = kRubs;
};
