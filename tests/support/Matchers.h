// Matchers for points and colours, and their printing in a failure's message.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/base/Geometry.h"

namespace engine {

// GoogleTest finds PrintTo by the argument's namespace, so these overloads have to stand in
// engine, not in support.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

// The unary plus makes an int of each channel; a character type would print 65 as the letter A.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

}  // namespace engine

namespace support {

MATCHER_P2(IsWithin, reach, point, "") {
    return engine::distance(arg, point) <= reach;
}

MATCHER_P2(IsColorWithin, tolerance, color, "") {
    // The channel that is furthest off decides: with a tolerance of 2, reds of 10 and 12 match if
    // the rest agree, and 10 and 13 do not.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) <= tolerance;
}

inline auto IsNear(engine::Vec2 point, float reach = 0.01f) {
    return IsWithin(reach, point);
}

// Graphics drivers round differently.
inline auto IsColor(engine::Color color, int tolerance = 2) {
    return IsColorWithin(tolerance, color);
}

}  // namespace support
