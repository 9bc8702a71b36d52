// A bath animal's coat of foam: one slot under each of the bath's bubble markers, riding on the bone beneath it.
#pragma once

#include "bake/rig/Rig.h"

namespace bake {

// The part of a source that holds the clumps of foam, and the stem of the slots' names.
inline constexpr std::string_view kFoamPart = "Bubble";

// The rig's slots from `firstClump` on are the kinds of clump, drawn at the origin. They are replaced by the coat.
// A clump that is named after a slot serves that slot alone.
void spreadFoam(Rig& rig, size_t firstClump);

}  // namespace bake
