// Plain pictures. Name.svg becomes Name.png; in a *.sheet.svg each child <svg id="Name"> of the root does.
// Rigs and *.pair.svg have recipes of their own. The program's icon comes in the sizes of the desktop's menus too.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

void addPictureJobs(Oven& oven);

}  // namespace bake
