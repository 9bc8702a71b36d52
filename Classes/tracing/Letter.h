// What is traced: a letter is one to four strokes, and a stroke is one to three straight or curved segments.
// The letters themselves are tabled in CapitalLetters.h and SmallLetters.h.
#pragma once

#include <optional>
#include <span>

#include "engine/base/Geometry.h"

struct Segment {
    enum class Shape { kNone, kLine, kCurve };

    Shape shape = Shape::kNone;
    engine::Vec2 points[4];  // a line's two ends, or a cubic curve's control points
    int steps = 0;
    int pointsLeftOff = 0;  // at the end

    static constexpr Segment line(engine::Vec2 from, engine::Vec2 to, int steps, int pointsLeftOff = 0) {
        return {Shape::kLine, {from, to}, steps, pointsLeftOff};
    }
    static constexpr Segment curve(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, int steps) {
        return {Shape::kCurve, {p0, p1, p2, p3}, steps};
    }
};

// Indices into a stroke's points, both included.
struct PointRange {
    int first = 0;
    int last = 0;

    constexpr bool contains(int index) const { return index >= first && index <= last; }
};

struct Stroke {
    // What becomes of the end dot when the stroke starts again. The last two are for one that lies on its start dot.
    enum class EndDot { kWaits, kLeftAlone, kShrinks };

    Segment segments[3];
    engine::Vec2 startDot;  // near the stroke's ends, not always on them
    engine::Vec2 endDot;
    std::optional<float> heading;      // the eater's at the start, where the first two points do not give it
    bool mirrorsEater = false;         // from here to the end of the letter
    std::optional<PointRange> middle;  // to be passed before the stroke can be finished
    bool isDot = false;                // so small that a fingertip covers it; any move on it finishes it
    EndDot onRestart = EndDot::kWaits;
};

struct Letter {
    static constexpr int kMostStrokes = 4;

    Stroke strokes[kMostStrokes];
    int placedDots[3] = {};  // numbers, from 1, of the dots that stand in place at once and do not fly in

    constexpr std::span<const Stroke> usedStrokes() const {
        int count = 0;
        while (count < kMostStrokes && strokes[count].segments[0].shape != Segment::Shape::kNone) ++count;
        return {strokes, strokes + count};
    }
};
