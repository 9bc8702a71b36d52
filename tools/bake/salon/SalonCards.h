// The four cards of the salon's chooser: each portrait wearing the very strands that the salon opens with.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

void addSalonCardJobs(Oven& oven);

}  // namespace bake
