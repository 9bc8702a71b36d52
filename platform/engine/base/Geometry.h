// Points, sizes, boxes, transforms and colours. Design units, origin at the bottom left, y up.
// Plain values with no other dependency, so that the game's tables and the baker can share them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace engine {

constexpr float radians(float angle) {
    return angle * std::numbers::pi_v<float> / 180;
}
constexpr float degrees(float angle) {
    return angle * 180 / std::numbers::pi_v<float>;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 from, Vec2 to) {
    return (to - from).length();
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, float fraction) {
    return from * (1 - fraction) + to * fraction;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

// A box holds its edges. An empty one contains and meets nothing, not even its own point.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 middle, Size size) {
        return {middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    constexpr bool contains(Vec2 point) const {
        return !isEmpty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return !isEmpty() && !other.isEmpty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }
    constexpr Rect overlap(const Rect& other) const {
        if (!intersects(other)) return {};
        const float left = std::max(x, other.x), bottom = std::max(y, other.y);
        return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
    }
};

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 operator()(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    // The upright box around the mapped corners.
    constexpr Rect operator()(const Rect& box) const {
        const Vec2 p = (*this)(Vec2{box.x, box.y}), q = (*this)(Vec2{box.right(), box.y});
        const Vec2 r = (*this)(Vec2{box.x, box.top()}), s = (*this)(Vec2{box.right(), box.top()});
        const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
        const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
        return {left, bottom, right - left, top - bottom};
    }

    // (outer * inner) applies inner first.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // Nothing for a map that flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const {
        const float area = a * d - b * c;
        if (!(std::abs(area) > 1e-12f)) return std::nullopt;
        return Transform{d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
