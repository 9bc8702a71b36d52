// The rule of tracing, apart from all that is shown: how far along one stroke the finger has come,
// and whether it has gone back, strayed or arrived.
#pragma once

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
    int nearest() const { return Move; }  // index of the point nearest to the finger
    int confirmed() const { return Curnt; }

    bool hasGoneBack() const { return Move < Curnt; }
    bool isAstray(engine::Vec2 finger) const;
    bool isFinished() const { return MiddlePassed && Move + endSlack_ >= lastIndex(); }

private:
    int lastIndex() const { return static_cast<int>(path_.size()) - 1; }
    int nearestTo(engine::Vec2 finger) const;
    int onOwnSideOfRing(int index) const;

    const Stroke* stroke_;
    StrokePath path_;
    int endSlack_;
    int Move = 0;
    int Curnt = 0;  // the last confirmed point; the finger may slide back as far as this
    bool MiddlePassed = false;
};
