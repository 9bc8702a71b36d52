/*
 * Samples straight lines and cubic Bezier curves into points and joins a stroke's segments in
 * order. Both shapes include their two ends, after which a segment may drop points from its tail.
 * Points are addressed by index, so making more or fewer of them shifts the later ones.
 */
#include "tracing/StrokePath.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {

StrokePath pathOf(const Segment& segment) {
    const auto& [p0, p1, p2, p3] = segment.points;
    StrokePath path;
    if (segment.shape == Segment::Shape::kLine) {
        path = fillPoints(p0, p1, segment.steps);
    } else if (segment.shape == Segment::Shape::kCurve) {
        for (int i = 0; i <= segment.steps; ++i) {
            path.push_back(CalculateBezierPoint(static_cast<float>(i) / segment.steps, p0, p1, p2, p3));
        }
    }
    path.resize(path.size() - segment.pointsLeftOff);
    return path;
}

}  // namespace

// The mix of float and double decides how many points a line has, and the tables' indices count on it.
StrokePath fillPoints(Vec2 start, Vec2 end, int steps) {
    const bool runsLeft = start.x > end.x;
    // The sampling below needs x to rise; the points are reversed at the end to restore the
    // caller's direction.
    if (runsLeft) std::swap(start, end);

    StrokePath path{start};
    const float step = (end.x - start.x) / static_cast<float>(steps);
    if (step > 0) {
        const float slope = (end.y - start.y) / (end.x - start.x);
        const double intercept = start.y - double{start.x} * slope;
        // From x 0 to 10 in 4 steps this adds 2.5, 5 and 7.5; a sum rounded to just under the end
        // adds one point more.
        for (double x = double{start.x} + step; x < end.x; x += step) {
            path.push_back({static_cast<float>(x), static_cast<float>(intercept + x * slope)});
        }
    }
    path.push_back(end);

    if (runsLeft) std::ranges::reverse(path);
    return path;
}

Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const float u = 1 - t;
    return p0 * (u * (u * u)) + p1 * 3 * (u * u) * t + p2 * 3 * u * (t * t) + p3 * (t * (t * t));
}

StrokePath pathOf(const Stroke& stroke) {
    StrokePath path;
    for (const Segment& segment : stroke.segments) {
        const StrokePath part = pathOf(segment);
        path.insert(path.end(), part.begin(), part.end());
    }
    return path;
}

float heading(Vec2 from, Vec2 to) {
    // x comes before y, so that up is 0, right is 90 and left is -90.
    return engine::degrees(std::atan2(to.x - from.x, to.y - from.y));
}
