/*
 * Turns a list of values into a smooth curve through them. The constructor reads the points, then
 * settles their places, then their slopes, which need the final places. After that a lookup finds
 * the two points around a place and blends them with a cubic. Slopes are chosen so that the curve
 * stays between neighbouring points, which is why the extremes can be read from the points alone.
 */
#include "bake/sound/Contour.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "bake/sound/Source.h"

namespace bake::sound {
namespace {
// Cannot be mistaken for a written place, as those are read with the range 0 to 1.
constexpr double kUnplaced = -1;
}

Contour::Contour(std::string_view text) {
    for (const std::string& point : split(text, ',')) {
        const size_t mark = point.find('@');
        const double place = mark == std::string::npos ? kUnplaced : toNumber(point.substr(mark + 1), {0, 1});
        points_.push_back({place, toNumber(point.substr(0, mark)), 0});
    }
    if (points_.empty()) throw std::runtime_error("a value is missing");
    spreadPlaces();
    findSlopes();
}

void Contour::spreadPlaces() {
    if (points_.front().place == kUnplaced) points_.front().place = 0;
    if (points_.back().place == kUnplaced) points_.back().place = 1;
    for (auto point = points_.begin() + 1; point != points_.end(); ++point) {
        const double before = point[-1].place;
        const auto next = std::find_if(point, points_.end(), [](const Point& p) { return p.place != kUnplaced; });
        // Four points without places come to 0, 1/3, 2/3 and 1: the second goes a third of the way
        // to the last, the third half of what remains. A point that has a place is its own next
        // one and keeps it.
        point->place = before + (next->place - before) / static_cast<double>(next - point + 1);
        if (point->place <= before) throw std::runtime_error("the places of a contour must rise");
    }
}

void Contour::findSlopes() {
    const auto slopeAfter = [&](size_t i) {
        return (points_[i + 1].value - points_[i].value) / (points_[i + 1].place - points_[i].place);
    };
    for (size_t i = 0; i < points_.size() && points_.size() > 1; ++i) {
        const double before = slopeAfter(i == 0 ? 0 : i - 1);
        const double after = slopeAfter(std::min(i, points_.size() - 2));
        // The harmonic mean leans to the flatter side: slopes 2 and 6 give 3. At a peak, a dip or
        // a level stretch the slope is 0, which prevents overshoot. End points have one neighbour
        // and take its slope.
        points_[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

double Contour::at(double place) const {
    // Finds the first point beyond the place. Outside the points, the nearest end's value holds,
    // so a single point is a constant.
    const auto to = std::ranges::upper_bound(points_, place, {}, &Point::place);
    if (to == points_.begin()) return to->value;
    const Point& from = to[-1];
    if (to == points_.end()) return from.value;
    const double width = to->place - from.place;
    const double t = (place - from.place) / width;
    // The cubic Hermite form: an eased blend of the two values, plus a term for the slopes that
    // vanishes at both ends.
    return std::lerp(from.value, to->value, t * t * (3 - 2 * t)) +
           width * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}

double Contour::lowest() const {
    return std::ranges::min(points_, {}, &Point::value).value;
}

double Contour::highest() const {
    return std::ranges::max(points_, {}, &Point::value).value;
}

void Contour::scale(double factor) {
    for (Point& point : points_) {
        point.value *= factor;
        // Slopes grow in proportion to the values, so this gives the same curve as finding them
        // anew.
        point.slope *= factor;
    }
}

}  // namespace bake::sound
