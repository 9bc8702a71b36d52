// Packs a rig's pictures on one page, and writes the text atlas that finds them there.
#pragma once

#include <string>

#include "bake/rig/Rig.h"

namespace bake {

struct Page {
    Image image;
    std::string atlas;
};

Page packPage(const Rig& rig);

}  // namespace bake
