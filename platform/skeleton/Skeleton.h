// One skeleton in a pose: where its bones are, what each slot shows, and the textured quads that result.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

struct Slot {
    Color color;  // kept as given, and clamped only in the quad
    int attachment = kNone;
};

struct Quad {
    std::array<engine::Vec2, 4> corners;  // the picture's top left, top right, bottom right and bottom left
    Region region;
    Color color;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // Null when there is none of that name.
    Slot* findSlot(std::string_view name);

    // Everything as in the file, the slots' colours included.
    void setToSetupPose();
    // Undoes what animations did, and keeps the colours that were set by hand.
    void relax();
    void apply(const Animation& animation, float time);

    // What is to be drawn, back to front, in skeleton space. Slots that cannot be seen are left out.
    std::vector<Quad> quads() const;
    // The box around the quads; empty when there are none.
    engine::Rect bounds() const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Placement> bones_;
    std::vector<Slot> slots_;
    std::vector<const ColorTimeline*> appliedColors_;
};

}  // namespace skeleton
