/*
 * Keeps one pose over shared skeleton data and turns it into quads. relax() brings bones and
 * attachments back to the setup pose, apply() writes an animation's values for one moment over the
 * pose, and quads() places the visible attachments. Since apply() counts from the setup values and
 * not from the current pose, a second animation replaces what the first set for the same property
 * and leaves the rest. Calling relax() before a frame's first apply() clears what an earlier
 * animation set and this one does not.
 */
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {
namespace {

using engine::Transform;
using engine::Vec2;

// Scales first, then turns, then moves: at 90 degrees with scaleX 2, the point (1, 0) goes to (0,
// 2) and is then shifted by x and y.
Transform transformOf(const Placement& place) {
    const float cos = std::cos(engine::radians(place.rotation));
    const float sin = std::sin(engine::radians(place.rotation));
    return {cos * place.scaleX, sin * place.scaleX, -sin * place.scaleY, cos * place.scaleY, place.x, place.y};
}

// Not-a-number counts as 0.
float unit(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

Quad quadOf(const Attachment& attachment, const Transform& bone, Color color) {
    const Transform place = bone * transformOf(attachment.placement);
    const float x = attachment.width / 2;
    const float y = attachment.height / 2;
    return {{place(Vec2{-x, y}), place(Vec2{x, y}), place(Vec2{x, -y}), place(Vec2{-x, -y})},
            attachment.region,
            {unit(color.r), unit(color.g), unit(color.b), unit(color.a)}};
}

// A long chain of scaled bones can overflow.
bool canBeSeen(const Quad& quad) {
    const auto isFinite = [](Vec2 corner) { return std::isfinite(corner.x) && std::isfinite(corner.y); };
    // A quad dropped here is missing from bounds() too.
    return quad.color.a > 0 && std::ranges::all_of(quad.corners, isFinite);
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    setToSetupPose();
}

Slot* Skeleton::findSlot(std::string_view name) {
    const int index = indexOf(data_->slots, name);
    return index == kNone ? nullptr : &slots_[index];
}

// relax() restores only the color components that animations have set; the loop also undoes colors
// changed through findSlot().
void Skeleton::setToSetupPose() {
    relax();
    for (size_t index = 0; index < slots_.size(); ++index) slots_[index].color = data_->slots[index].color;
}

void Skeleton::relax() {
    for (size_t index = 0; index < bones_.size(); ++index) bones_[index] = data_->bones[index].placement;
    for (size_t index = 0; index < slots_.size(); ++index) slots_[index].attachment = data_->slots[index].attachment;
    for (const ColorTimeline* timeline : appliedColors_) {
        slots_[timeline->slot].color.*timeline->component = data_->slots[timeline->slot].color.*timeline->component;
    }
    appliedColors_.clear();
}

void Skeleton::apply(const Animation& animation, float time) {
    for (const auto& [bone, property, curve] : animation.bones) {
        if (const auto value = valueAt(curve, time)) {
            const float setup = data_->bones[bone].placement.*property;
            // A setup scale of 2 with a curve value of 1.5 gives 3, while a setup rotation of 30
            // with 15 gives 45.
            const bool isScale = property == &Placement::scaleX || property == &Placement::scaleY;
            bones_[bone].*property = isScale ? setup * *value : setup + *value;
        }
    }
    for (const ColorTimeline& timeline : animation.colors) {
        if (const auto value = valueAt(timeline.curve, time)) {
            slots_[timeline.slot].color.*timeline.component = *value;
            // Points into the animation, which must therefore stay alive and unmoved until the
            // next relax(). That call also empties the list, which apply() only adds to.
            appliedColors_.push_back(&timeline);
        }
    }
    for (const auto& [slot, changes] : animation.attachments) {
        const auto next = std::ranges::upper_bound(changes, time, {}, &AttachmentTimeline::Change::time);
        // Before the first change the attachment stays as it was.
        if (next != changes.begin()) slots_[slot].attachment = std::prev(next)->attachment;
    }
}

std::vector<Quad> Skeleton::quads() const {
    std::vector<Transform> frames;
    frames.reserve(bones_.size());
    for (size_t index = 0; index < bones_.size(); ++index) {
        const int parent = data_->bones[index].parent;
        // The data must list a parent before its children, since frames[parent] has to be there
        // already.
        frames.push_back((parent == kNone ? Transform{} : frames[parent]) * transformOf(bones_[index]));
    }

    std::vector<Quad> all;
    for (size_t index = 0; index < slots_.size(); ++index) {
        const auto& [color, attachment] = slots_[index];
        if (attachment == kNone) continue;
        const SlotData& slot = data_->slots[index];
        const Quad quad = quadOf(slot.attachments[attachment], frames[slot.bone], color);
        if (canBeSeen(quad)) all.push_back(quad);
    }
    return all;
}

engine::Rect Skeleton::bounds() const {
    const std::vector<Quad> all = quads();
    if (all.empty()) return {};
    // Starting from a real corner keeps the origin out of the rectangle unless a quad reaches it.
    Vec2 low = all.front().corners.front();
    Vec2 high = low;
    for (const Quad& quad : all) {
        for (const Vec2 corner : quad.corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace skeleton
