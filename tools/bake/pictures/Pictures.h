// Plain pictures. Name.svg becomes Name.png; in a *.sheet.svg each child <svg id="Name"> of the root does.
// Rigs and *.pair.svg have recipes of their own.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

void addPictureJobs(Oven& oven);

}  // namespace bake
