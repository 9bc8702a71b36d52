// What goes into the assets as it is: the particle files, and the font under each name that the game asks for.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

void addCopyJobs(Oven& oven);

}  // namespace bake
