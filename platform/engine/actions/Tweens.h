// Actions that change a node smoothly; each takes its seconds first. A change "to" starts from wherever the node
// is when its turn comes. Changes of position "by" add up with whatever else moves the node.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

using Tween = Ref<IntervalAction>;

Tween moveTo(float seconds, Vec2 position);
Tween moveBy(float seconds, Vec2 offset);
Tween jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Tween jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, float scaleX, float scaleY);
Tween rotateTo(float seconds, float angle);  // the short way round
Tween rotateBy(float seconds, float angle);
Tween skewTo(float seconds, float skewX, float skewY);
Tween fadeTo(float seconds, std::uint8_t opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);
Tween progressTo(float seconds, float percentage);  // of a progress bar

// Shows the pictures on a sprite one after another; the last one stays.
Tween animate(const std::vector<std::string>& pictures, float secondsEach);

Tween easeIn(Tween tween, float rate);
Tween easeBackIn(Tween tween);
Tween easeBackOut(Tween tween);
Tween easeBackInOut(Tween tween);
Tween easeElasticOut(Tween tween, float period);

}  // namespace engine
