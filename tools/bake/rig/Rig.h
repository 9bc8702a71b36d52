// A rig as its SVG source describes it (docs/animals.md): the groups of the top group are its parts, back to front.
// A part that draws something is a slot, and a part with a pivot is a bone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Svg.h"
#include "bake/rig/Motion.h"
#include "engine/base/Geometry.h"

namespace bake {

// A slot that scenes show and hide by name. Its name begins with a capital.
bool isAccessory(std::string_view slot);

// Places are in skeleton space, y up.
struct Rig {
    struct Bone {
        std::string name;
        std::string parent;
        engine::Vec2 pivot;
    };

    struct Picture {
        std::string name;
        Image image;
    };

    struct Slot {
        std::string name;
        std::string bone;
        size_t picture = 0;
        engine::Vec2 centre;
        float scale = 1;
        bool shownAtRest = true;
        std::string replaces;  // the slot that is hidden while this one shows
    };

    std::string name;
    std::vector<Bone> bones;  // parents first
    std::vector<Slot> slots;
    std::vector<Picture> pictures;
    std::vector<std::pair<std::string, Move>> moves;

    // Throws Error.
    static Rig load(Tray& tray, const std::filesystem::path& source);

    // Null when there is none of that name.
    const Bone* findBone(std::string_view bone) const;
};

}  // namespace bake
