// Writes a rig as skeleton JSON. Its moves are sampled, and only the keys that can be told apart are kept.
#pragma once

#include <string>

#include "bake/rig/Rig.h"

namespace bake {

std::string skeletonJson(const Rig& rig);

}  // namespace bake
