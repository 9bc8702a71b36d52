// Where the games expect an animal to be, in skeleton space, and how well a drawing meets that.
#pragma once

#include <vector>

#include "bake/rig/Puppet.h"

namespace bake {

struct Marks {
    std::vector<engine::Vec2> outline;  // dot-to-dot
    std::vector<engine::Vec2> pieces;   // the puzzle's piece centres
    engine::Vec2 mouth;                 // feeding
};

Marks marksOf(int animalNo);

struct Fit {
    static constexpr float kLeastFilled = 0.7f;
    static constexpr float kMostSpilled = 0.15f;
    static constexpr float kPieceReach = 12;
    static constexpr float kMouthReach = 30;

    float filled = 0;         // the share of the outline's area that is drawn on
    float spilled = 0;        // the share of the drawing that lies outside the outline
    int barePieces = 0;       // piece centres with nothing drawn within reach
    float mouthDistance = 0;  // from the mouth marker to the nearest point of the slots "mouth…" and "jaw"

    bool isGood() const {
        return filled >= kLeastFilled && spilled <= kMostSpilled && barePieces == 0 && mouthDistance <= kMouthReach;
    }
};

Fit measureFit(const std::filesystem::path& bakedFolder, int animalNo);

// Adds the outline to the canvas's path, in skeleton space with y down.
void traceOutline(cairo_t* canvas, const Marks& marks);

}  // namespace bake
