/*
 * Runs an action from its start through its steps to its halt, with the target pointer as the only
 * mark that it is running, and turns elapsed seconds into eased fractions for actions of a fixed
 * duration.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::start(Node& target) {
    target_ = &target;
    onStart();
}

Action::Leftover Action::step(double seconds) {
    if (!isRunning()) return std::nullopt;
    const Leftover leftover = onStep(seconds);
    if (leftover) halt(Halt::Stop);
    return leftover;
}

void Action::halt(Halt how) {
    if (!isRunning()) return;
    // Cleared before the hooks are called, so a halt that comes back from one of them returns at
    // once. For the same reason the hooks cannot use target().
    target_ = nullptr;
    haltParts(how);
    if (how == Halt::Stop) onStop();
}

Action::Leftover IntervalAction::onStep(double seconds) {
    // Rounding must not make 18 frames at 60 a second fall short of 0.3 s.
    constexpr double kSlack = 1e-5;
    elapsed_ += seconds;
    if (elapsed_ + kSlack >= duration_) {
        update(1);
        // An end reached only through the slack leaves 0, not a negative time.
        return elapsed_ > duration_ ? elapsed_ - duration_ : 0;
    }
    const auto fraction = static_cast<float>(elapsed_ / duration_);
    update(easing_.curve ? easing_.curve(fraction, easing_.parameter) : fraction);
    return std::nullopt;
}

}  // namespace engine
