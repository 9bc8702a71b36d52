// The screen in design units. Every table's coordinates, and every picture, are made for it.
#pragma once

#include "engine/base/Geometry.h"

inline constexpr engine::Size kDesignSize{1024, 768};
