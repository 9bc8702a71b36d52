/*
 * Swaps the kinds of clump at the end of a rig's slots for one bubble slot per marker of the bath
 * that bears the rig's name. spreadFoam carries each marker's place into the skeleton's space, and
 * boneBeneath, which tests pictures through covers, finds the bone there. It throws if no bath
 * matches or no clump is left for general use.
 */
#include "bake/rig/Foam.h"

#include <algorithm>
#include <stdexcept>

#include "care/BathBubbles.h"

namespace bake {
namespace {

using engine::Vec2;

bool covers(const Rig& rig, const Rig::Slot& slot, Vec2 place) {
    const Image& image = rig.pictures[slot.picture].image;
    const Vec2 offset = place - slot.centre;
    return image.alpha(image.width() / 2 + static_cast<int>(offset.x),
                       image.height() / 2 - static_cast<int>(offset.y)) > 0;
}

std::string boneBeneath(const Rig& rig, Vec2 place, const std::string& otherwise) {
    // Searches from the last slot to the first, so where several cover the place, the latest gives
    // its bone.
    const auto front = std::find_if(rig.slots.rbegin(), rig.slots.rend(), [&](const Rig::Slot& slot) {
        return slot.shownAtRest && !isAccessory(slot.name) && covers(rig, slot, place);
    });
    return front == rig.slots.rend() ? otherwise : front->bone;
}

}  // namespace

void spreadFoam(Rig& rig, size_t firstClump) {
    const auto* bath = std::ranges::find(kBathBubbles, rig.name, &BathBubbles::animalName);
    if (bath == std::end(kBathBubbles)) throw std::runtime_error("only a bath animal can have foam");
    std::vector<Rig::Slot> clumps, ownClumps;
    for (const Rig::Slot& clump : std::span(rig.slots).subspan(firstClump)) {
        (clump.name.starts_with(kFoamPart) ? ownClumps : clumps).push_back(clump);
    }
    if (clumps.empty()) throw std::runtime_error("the foam needs at least one clump");
    // The clumps are copied out by now, and have to go before the loop, or boneBeneath could find
    // them.
    rig.slots.resize(firstClump);

    for (int marker = 0; marker < bath->count(); ++marker) {
        // Marker 0 has no place, and the bath never shows its slot.
        const Vec2 place = bath->animal.toSkeleton(bath->place(std::max(marker, 1)));
        const std::string name = std::string(kFoamPart) + std::to_string(marker + 1);
        const auto own = std::ranges::find(ownClumps, name, &Rig::Slot::name);
        Rig::Slot bubble = own != ownClumps.end() ? *own : clumps[marker % clumps.size()];
        bubble.name = name;
        bubble.bone = boneBeneath(rig, place, bubble.bone);
        bubble.scale = bath->markerScale / bath->animal.scale.y;
        // The clump's centre is an offset from the origin, so it grows too: 3 across at scale 2
        // lands 6 from the place.
        bubble.centre = place + bubble.centre * bubble.scale;
        rig.slots.push_back(std::move(bubble));
    }
}

}  // namespace bake
