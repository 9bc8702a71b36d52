// The rule of tracing, apart from all that is shown: how far along one stroke the finger has come,
// and whether it has gone back, strayed or arrived.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "tracing/Letter.h"
#include "tracing/StrokePath.h"

class StrokeProgress {
public:
    // The stroke is finished within `endSlack` points of its last.
    StrokeProgress(const Stroke& stroke, int endSlack);

    void restart();
    void follow(engine::Vec2 finger);

    const StrokePath& path() const { return path_; }
    int nearest() const { return Move; }  // index of the point taken to be under the finger
    int confirmed() const { return Curnt; }

    bool hasGoneBack() const { return wentBack_; }
    bool isAstray(engine::Vec2 finger) const;
    bool isFinished() const { return MiddlePassed && Move + endSlack_ >= lastIndex(); }

private:
    int lastIndex() const { return static_cast<int>(path_.size()) - 1; }
    float distanceTo(engine::Vec2 finger) const;  // from the nearest point
    bool coversDot(engine::Vec2 finger) const;
    int nearestTo(engine::Vec2 finger) const;
    float behindConfirmed(engine::Vec2 finger) const;

    const Stroke* stroke_;
    StrokePath path_;
    std::vector<float> along_;  // units from the first point to each
    int endSlack_;
    int Move = 0;
    int Curnt = 0;           // the last confirmed point; the finger may slide back a tremble behind this
    bool wentBack_ = false;  // farther than a tremble behind the confirmed point
    bool MiddlePassed = false;
};
