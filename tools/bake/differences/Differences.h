// The picture pairs of spot the difference. Animal.pair.svg is one picture in which five children of the root,
// "difference-1" to "difference-5", are drawn about the origin; the baker moves each to its place in SpotPictures.h.
// What has data-side="left" or "right" is seen in that picture only. Each hit sprite is sized to cover its difference.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

void addDifferenceJobs(Oven& oven);

}  // namespace bake
