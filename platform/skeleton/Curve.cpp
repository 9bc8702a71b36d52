/*
 * Picks the last key at or before the time and follows that key's join towards the next.
 */
#include "skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace skeleton {
namespace {

constexpr int kBisections = 16;

float cubic(float start, float leaving, float arriving, float end, float t) {
    const float s = 1 - t;
    return s * s * s * start + 3 * s * t * (s * leaving + t * arriving) + t * t * t * end;
}

// A Bezier join gives time and value by a shared parameter, so the parameter for the time is found
// first, by halving. This needs time to rise along the curve. Sixteen halvings narrow it to
// 1/65536.
float alongBezier(const Key& from, const Key& to, float time) {
    float low = 0;
    float high = 1;
    for (int step = 0; step < kBisections; ++step) {
        const float middle = (low + high) / 2;
        (cubic(from.time, from.leaving.time, from.arriving.time, to.time, middle) < time ? low : high) = middle;
    }
    return cubic(from.value, from.leaving.value, from.arriving.value, to.value, low);
}

}  // namespace

std::optional<float> valueAt(const Curve& curve, float time) {
    const auto next = std::ranges::upper_bound(curve, time, {}, &Key::time);
    if (next == curve.begin()) return std::nullopt;
    const Key& key = *std::prev(next);
    if (next == curve.end() || key.join == Key::Join::Step) return key.value;
    if (key.join == Key::Join::Bezier) return alongBezier(key, *next, time);
    // upper_bound puts next->time above the time and key.time no higher than it, so the divisor is
    // above 0 even where keys share a time.
    return std::lerp(key.value, next->value, (time - key.time) / (next->time - key.time));
}

}  // namespace skeleton
