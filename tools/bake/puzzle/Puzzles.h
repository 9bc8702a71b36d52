// Derives each picture puzzle from its animal's rig, posed as its board says: the pieces, their thumbnails,
// the silhouette that lies under them and the outline, with the cuts, that lies over them.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

void addPuzzleJobs(Oven& oven);

}  // namespace bake
