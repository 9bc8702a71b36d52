/*
 * Builds the actions that move, turn, scale, fade or otherwise change a node over time. Each
 * function hands over a plan, which runs when the action starts, reads the node's state at that
 * moment and returns a stepper that sets the node for a given fraction. The easing functions
 * change how time maps to that fraction. A fraction may therefore lie outside 0 to 1 on the way,
 * but the last one is exactly 1, because the final update bypasses the curve.
 */
#include "engine/actions/Tweens.h"

#include "engine/scene/ProgressBar.h"

namespace engine {
namespace {

// Sets a node to a fraction of the way.
using Stepper = std::function<void(float fraction)>;

// Plans its way when it starts, from the node as it is then.
class PlannedTween : public IntervalAction {
public:
    PlannedTween(float seconds, std::function<Stepper(Node&)> plan) : IntervalAction(seconds), plan_(std::move(plan)) {}

private:
    void onStart() override {
        // Sets the elapsed time back to 0; without it a repeated tween would end in its first
        // step.
        IntervalAction::onStart();
        // Planned anew at each start, since the stepper holds a reference to the node and the
        // values it started from. This is what lets a repeated moveBy go on from where the last
        // round ended.
        stepper_ = plan_(target());
    }
    void update(float fraction) override { stepper_(fraction); }

    std::function<Stepper(Node&)> plan_;
    Stepper stepper_;
};

Tween tween(float seconds, std::function<Stepper(Node&)> plan) {
    return make<PlannedTween>(seconds, std::move(plan));
}

// The height, at a fraction of the time, of a row of parabolic hops.
Vec2 hop(float fraction, float height, int jumps) {
    // With two jumps of height 100, a quarter of the time gives phase 0.5 and a height of 100. At
    // fraction 1 the phase is 0 again, so the node lands exactly on its goal.
    const float phase = std::fmod(fraction * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 blend(Vec2 from, Vec2 to, float fraction) {
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
}

Tween eased(Tween action, IntervalAction::Easing easing) {
    // Set on the action itself, not on a copy: other holders of it see the easing too, and a
    // second easing replaces the first.
    action->setEasing(easing);
    return action;
}

constexpr float kOvershoot = 1.70158f;  // carries a back easing a tenth past its end

float backIn(float t, float overshoot) {
    // Is 0 at 0 and 1 at 1, but goes below 0 first: with kOvershoot, t = 0.5 gives about -0.088, a
    // step back before the way forward.
    return t * t * ((overshoot + 1) * t - overshoot);
}
float backOut(float t, float overshoot) {
    return 1 - backIn(1 - t, overshoot);
}
float backInOut(float t, float overshoot) {
    // The halves meet at 0.5: the first ends at backIn(1) / 2, the second starts at (1 +
    // backOut(0)) / 2.
    return t < 0.5f ? backIn(2 * t, overshoot) / 2 : (1 + backOut(2 * t - 1, overshoot)) / 2;
}
float elasticOut(float t, float period) {
    // Swings around 1 with a shrinking reach. With a period of 0.3, t = 0.15 gives about 1.35 and
    // t = 0.3 gives 0.875.
    return 1 - std::exp2(-10 * t) * std::cos(radians(360) * t / period);
}
float power(float t, float rate) {
    return std::pow(t, rate);
}

}  // namespace

Tween moveTo(float seconds, Vec2 position) {
    // A jump of height 0 is a straight line.
    return jumpTo(seconds, position, 0);
}

Tween moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

Tween jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            node.setPosition(blend(from, position, t) + hop(t, height, jumps));
        };
    });
}

Tween jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position(), last = node.position()](float t) mutable {
            // Whatever moved the node since the last update is taken into the starting point. From
            // x = 10 with an offset of 100, half the way sets 60; if something else then moves the
            // node to 65, the start becomes 15 and the tween ends at 115.
            from += node.position() - last;
            last = from + offset * t + hop(t, height, jumps);
            node.setPosition(last);
        };
    });
}

Tween scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, fromX = node.scaleX(), fromY = node.scaleY()](float t) {
            node.setScale(std::lerp(fromX, scaleX, t), std::lerp(fromY, scaleY, t));
        };
    });
}

Tween rotateTo(float seconds, float angle) {
    return tween(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns from
        // -10, which looks the same as 350, up to 10, and ends on the very angle asked for.
        return [=, &node, turn = std::remainder(angle - node.rotation(), 360.0f)](float t) {
            node.setRotation(angle - turn * (1 - t));
        };
    });
}

Tween rotateBy(float seconds, float angle) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + angle * t); };
    });
}

Tween skewTo(float seconds, float skewX, float skewY) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.skew()](float t) { node.setSkew(blend(from, {skewX, skewY}, t)); };
    });
}

Tween fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) {
            // An easing that overshoots can lead past either end, and converting a float outside 0
            // to 255 to a byte is undefined.
            node.setOpacity(static_cast<std::uint8_t>(std::clamp(from + (opacity - from) * t, 0.0f, 255.0f)));
        };
    });
}

Tween fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Tween fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Tween progressTo(float seconds, float percentage) {
    return tween(seconds, [=](Node& node) {
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [=, &bar, from = bar.percentage()](float t) { bar.setPercentage(std::lerp(from, percentage, t)); };
    });
}

Tween animate(const std::vector<std::string>& pictures, float secondsEach) {
    std::vector<Ref<Texture>> frames;
    frames.reserve(pictures.size());
    // Loaded when the action is made, so that no loading falls into a running animation; the
    // action then holds the textures for as long as it exists.
    for (const std::string& picture : pictures) frames.push_back(Texture::load(picture));
    const auto count = static_cast<float>(frames.size());
    return tween(secondsEach * count, [=](Node& node) {
        return [=, &sprite = dynamic_cast<Sprite&>(node), shown = -1](float t) mutable {
            // Of four pictures, fraction 0.6 gives 2.4 and so picture 2; fraction 1 would give 4
            // and is held at 3. Without pictures this is -1, which is not above shown, so no frame
            // is looked up.
            const int due = static_cast<int>(std::min(t * count, count - 1));
            if (due > shown) sprite.setTexture(frames[shown = due]);
        };
    });
}

Tween easeIn(Tween tween, float rate) {
    return eased(std::move(tween), {power, rate});
}

Tween easeBackIn(Tween tween) {
    return eased(std::move(tween), {backIn, kOvershoot});
}

Tween easeBackOut(Tween tween) {
    return eased(std::move(tween), {backOut, kOvershoot});
}

Tween easeBackInOut(Tween tween) {
    constexpr float kForEachHalf = 1.525f;  // keeps the tenth although each half covers half the way
    return eased(std::move(tween), {backInOut, kOvershoot * kForEachHalf});
}

Tween easeElasticOut(Tween tween, float period) {
    return eased(std::move(tween), {elasticOut, period});
}

}  // namespace engine
