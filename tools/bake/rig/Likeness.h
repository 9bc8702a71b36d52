// A rig that is another rig's character in a different role: it borrows that rig's parts instead of drawing them again.
#pragma once

#include "bake/core/Svg.h"

namespace bake {

// When the top group's first child is a <use> of another rig's top group, puts that rig's parts in its place, all but
// the accessories. A later child with the name of a borrowed part takes that part's place in the drawing order.
void borrowParts(const Svg& svg, pugi::xml_node figure);

}  // namespace bake
