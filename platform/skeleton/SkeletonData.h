// What a skeleton file holds: bones, slots, their pictures and the animations. It never changes once read, so all
// skeletons of a kind share it. Skeleton space has y up, and angles are degrees anticlockwise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "skeleton/Atlas.h"
#include "skeleton/Curve.h"

namespace skeleton {

// An index that stands for no bone or no attachment.
inline constexpr int kNone = -1;

// Where a bone lies in its parent, or a picture's centre in its bone.
struct Placement {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

struct BoneData {
    std::string name;
    int parent = kNone;  // always an earlier bone
    Placement placement;
};

struct Attachment {
    std::string name;
    Placement placement;
    float width = 0;
    float height = 0;
    Region region;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::vector<Attachment> attachments;
    int attachment = kNone;  // the one shown in the set-up pose
};

// Scales multiply the set-up pose; the other properties add to it.
struct BoneTimeline {
    int bone = 0;
    float Placement::*property = nullptr;
    Curve curve;
};

struct ColorTimeline {
    int slot = 0;
    float Color::*component = nullptr;
    Curve curve;
};

struct AttachmentTimeline {
    struct Change {
        float time = 0;
        int attachment = kNone;
    };

    int slot = 0;
    std::vector<Change> changes;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
};

struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in drawing order, back to front
    std::vector<Animation> animations;

    // Null when there is none of that name.
    const Animation* findAnimation(std::string_view name) const;
};

// The index of the first item of that name, or kNone.
template <typename Named>
int indexOf(const std::vector<Named>& items, std::string_view name) {
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index].name == name) return static_cast<int>(index);
    }
    return kNone;
}

inline const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const int index = indexOf(animations, name);
    return index == kNone ? nullptr : &animations[index];
}

}  // namespace skeleton
