#include "tracing/StrokeProgress.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"

using engine::Vec2;

namespace {

constexpr int kUnconfirmedPoints = 10;
constexpr float kStrayDistance = 50;
// Units: how far a shaking fingertip may slide back behind where it was when a point was confirmed. A fingertip that
// shakes up to 6 units every way can land twice that behind where it landed a moment before.
constexpr float kTremble = 12;
constexpr float kFingertip = 30;  // units: two places of a stroke this much nearer or farther are alike to a finger
constexpr float kBackwardsWeight = 10;

std::vector<float> lengthsAlong(const StrokePath& path) {
    std::vector<float> lengths{0};
    for (std::size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + distance(path[i - 1], path[i]));
    return lengths;
}

}  // namespace

StrokeProgress::StrokeProgress(const Stroke& stroke, int endSlack)
    : stroke_(&stroke), path_(pathOf(stroke)), along_(lengthsAlong(path_)), endSlack_(endSlack) {
    restart();
}

void StrokeProgress::restart() {
    Move = 0;
    Curnt = 0;
    wentBack_ = false;
    MiddlePassed = !stroke_->middle;
}

void StrokeProgress::follow(Vec2 finger) {
    Move = coversDot(finger) ? lastIndex() : nearestTo(finger);
    wentBack_ = Move < Curnt && behindConfirmed(finger) > kTremble;
    if (hasGoneBack()) return;
    engine::log::debug("temp_d %d", Move - Curnt);
    if (Move > Curnt + kUnconfirmedPoints) Curnt = Move;
    if (stroke_->middle && stroke_->middle->contains(Move)) MiddlePassed = true;
}

// Units, along the way that the finger has slid back, from where it was at least when the point was confirmed: past
// the middle between that point and the one before, or that one would have been nearer.
float StrokeProgress::behindConfirmed(Vec2 finger) const {
    const Vec2 forward = path_[Curnt] - path_[Move];
    const float length = forward.length();
    if (length == 0) return 0;
    const Vec2 back = engine::lerp(path_[Curnt - 1], path_[Curnt], 0.5f) - finger;
    return (back.x * forward.x + back.y * forward.y) / length;
}

bool StrokeProgress::isAstray(Vec2 finger) const {
    if (stroke_->isDot) return !coversDot(finger);
    return distance(path_[Move], finger) > kStrayDistance;
}

float StrokeProgress::distanceTo(Vec2 finger) const {
    float least = std::numeric_limits<float>::max();
    for (const Vec2 point : path_) least = std::min(least, distance(finger, point));
    return least;
}

// A dot is smaller than a fingertip: a finger on it covers all of it, its end too, whichever way the finger goes.
bool StrokeProgress::coversDot(Vec2 finger) const {
    return stroke_->isDot && distanceTo(finger) <= kStrayDistance;
}

// The stroke may pass the finger more than once: a ring comes back to its start, the stem of a g runs up beside
// where its bowl begins, the bowl of a p turns back where its two curves meet. Of the passes about as near as the
// nearest, the finger is on the one that goes on from where it was: the least way along the stroke from there, a way
// back longer than a tremble counting as ten times as long, for fingers go forward. The search reaches as many units
// as the stroke has points; a finger beyond that counts as on the first.
int StrokeProgress::nearestTo(Vec2 finger) const {
    std::vector<float> away(path_.size());
    int nearest = 0;
    auto least = static_cast<float>(path_.size());
    for (int i = 0; i <= lastIndex(); ++i) {
        away[i] = distance(finger, path_[i]);
        if (away[i] < least) {
            least = away[i];
            nearest = i;
        }
    }
    if (least == static_cast<float>(path_.size())) return 0;

    const auto isPass = [&](int i) {
        return (i == 0 || away[i] < away[i - 1]) && (i == lastIndex() || away[i] <= away[i + 1]);
    };
    const auto wayFromFinger = [this](int i) {
        const float way = along_[i] - along_[Move];
        return way >= -kTremble ? std::abs(way) : -kBackwardsWeight * way;
    };
    int taken = nearest;
    for (int i = 0; i <= lastIndex(); ++i) {
        if (away[i] <= least + kFingertip && isPass(i) && wayFromFinger(i) < wayFromFinger(taken)) taken = i;
    }
    return taken;
}
