#include "tracing/StrokeProgress.h"

#include "engine/base/Log.h"

using engine::Vec2;

namespace {

constexpr int kUnconfirmedPoints = 10;
constexpr int kRingEndPoints = 30;
constexpr float kStrayDistance = 50;

}  // namespace

StrokeProgress::StrokeProgress(const Stroke& stroke, int endSlack)
    : stroke_(&stroke), path_(pathOf(stroke)), endSlack_(endSlack) {
    restart();
}

void StrokeProgress::restart() {
    Move = 0;
    Curnt = 0;
    MiddlePassed = !stroke_->middle;
}

void StrokeProgress::follow(Vec2 finger) {
    Move = nearestTo(finger);
    if (stroke_->isRing) Move = onOwnSideOfRing(Move);
    if (hasGoneBack()) return;
    engine::log::debug("temp_d %d", Move - Curnt);
    if (Move > Curnt + kUnconfirmedPoints) Curnt = Move;
    if (stroke_->middle && stroke_->middle->contains(Move)) MiddlePassed = true;
}

bool StrokeProgress::isAstray(Vec2 finger) const {
    return distance(path_[Move], finger) > kStrayDistance;
}

// The search reaches as many units as the stroke has points; a finger beyond that counts as on the first.
int StrokeProgress::nearestTo(Vec2 finger) const {
    int nearest = 0;
    auto least = static_cast<float>(path_.size());
    for (int i = 0; i <= lastIndex(); ++i) {
        if (const float away = distance(finger, path_[i]); away < least) {
            least = away;
            nearest = i;
        }
    }
    return nearest;
}

// A finger that starts just before a ring's start, or runs just past its end, is nearest to the other end.
int StrokeProgress::onOwnSideOfRing(int index) const {
    const PointRange opening{0, kRingEndPoints - 1};
    const PointRange closing{lastIndex() - kRingEndPoints + 1, lastIndex()};
    if (!MiddlePassed && closing.contains(index)) return 0;
    if (closing.contains(Curnt) && opening.contains(index)) return lastIndex();
    return index;
}
