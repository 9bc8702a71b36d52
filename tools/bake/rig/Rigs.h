// The recipe for skeletons: each source with data-rig on its root becomes Name.json, Name.atlas and the page Name.png.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

void addRigJobs(Oven& oven);

}  // namespace bake
