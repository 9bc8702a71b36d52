// Turns a stroke's segments into the list of points that the finger, the food and the eater follow.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "tracing/Letter.h"

using StrokePath = std::vector<engine::Vec2>;

// A straight line from start to end, sampled along x: steps + 1 or steps + 2 points, as rounding has it.
// An exactly upright line has only its two ends, which is why the tables lean theirs a little.
StrokePath fillPoints(engine::Vec2 start, engine::Vec2 end, int steps);

engine::Vec2 CalculateBezierPoint(float t, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);

// The segments' points one after another. Nothing is merged: a joint stands twice.
StrokePath pathOf(const Stroke& stroke);

// Degrees clockwise from straight up, as a node's rotation counts them.
float heading(engine::Vec2 from, engine::Vec2 to);
