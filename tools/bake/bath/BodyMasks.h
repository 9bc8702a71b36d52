// The pictures by which the bath tells an animal's body from the room: the silhouette of each animal
// as it stands there, centred on the place where the scene lays the mask.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

void addBodyMaskJobs(Oven& oven);

}  // namespace bake
