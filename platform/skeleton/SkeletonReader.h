// Reads skeleton JSON of version 4.1: bones, slots, region attachments in the default skin, and rotate, translate,
// scale, attachment and colour timelines. Anything else that would change the picture is refused.
#pragma once

#include <string_view>

#include "skeleton/SkeletonData.h"

namespace skeleton {

// Throws FormatError.
SkeletonData readSkeleton(std::string_view json, const Atlas& atlas);

}  // namespace skeleton
