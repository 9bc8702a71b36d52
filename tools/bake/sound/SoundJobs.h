// The voices, effects and music: one job for each MP3 file, redone only when its own line or recipe changes.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

void addSoundJobs(Oven& oven);

}  // namespace bake
