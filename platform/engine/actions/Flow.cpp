/*
 * Combines actions into sequences, simultaneous groups and repeats, and wraps single effects as
 * actions that take no time. A step's seconds go down to the parts, and what a part did not need
 * comes back as its leftover, which a sequence hands to the next part. A repeat is a sequence of
 * one step with many rounds, so the same action object is started anew for each round. Halting a
 * group halts its parts in the same way.
 */
#include "engine/actions/Flow.h"

#include <limits>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

class Group : public Action {
public:
    explicit Group(std::vector<Ref<Action>> parts) : parts_(std::move(parts)) {}

protected:
    void haltParts(Halt how) override {
        for (const Ref<Action>& part : parts_) part->halt(how);
    }

    std::vector<Ref<Action>> parts_;
};

class Sequence : public Group {
public:
    Sequence(std::vector<Ref<Action>> steps, std::uint32_t rounds) : Group(std::move(steps)), rounds_(rounds) {}

private:
    void onStart() override {
        next_ = 0;
        roundsLeft_ = parts_.empty() ? 0 : rounds_;
        // Only the first part starts here. The others start in onStep when their turn comes, so
        // each sees the node as the parts before it left it. With no parts or no rounds, the first
        // step ends the sequence.
        if (roundsLeft_ > 0) parts_.front()->start(target());
    }

    Leftover onStep(double seconds) override {
        double atRoundStart = std::numeric_limits<double>::infinity();
        while (roundsLeft_ > 0) {
            Action& part = *parts_[next_];
            if (!part.isRunning()) part.start(target());
            const Leftover leftover = part.step(seconds);
            // A part's effect may halt this very sequence. Its target is then null, so no further
            // part may be started.
            if (!leftover || !isRunning()) return std::nullopt;
            seconds = *leftover;
            if (++next_ < parts_.size()) continue;

            next_ = 0;
            // A round that takes no time would otherwise spin here until the count ran out.
            if (--roundsLeft_ > 0 && seconds >= atRoundStart) return std::nullopt;
            atRoundStart = seconds;
        }
        return seconds;
    }

    std::uint32_t rounds_;
    std::uint32_t roundsLeft_ = 0;
    size_t next_ = 0;
};

class Spawn : public Group {
public:
    using Group::Group;

private:
    void onStart() override {
        for (const Ref<Action>& part : parts_) part->start(target());
    }

    Leftover onStep(double seconds) override {
        double leftover = seconds;
        // A part that ended in an earlier step gives no leftover and counts as the whole step,
        // which cannot lower the minimum. Parts of 0.1 s and 0.3 s in a step of 0.5 s leave 0.4
        // and 0.2; the group leaves 0.2, the time after its last part.
        for (const Ref<Action>& part : parts_) leftover = std::min(leftover, part->step(seconds).value_or(seconds));
        // An empty leftover does not tell a part that goes on from one that ended before, so the
        // parts themselves are asked.
        const bool goesOn = std::ranges::any_of(parts_, [](const Ref<Action>& part) { return part->isRunning(); });
        return goesOn ? std::nullopt : Leftover(leftover);
    }
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

private:
    Leftover onStep(double seconds) override {
        effect_(target());
        return seconds;
    }

    std::function<void(Node&)> effect_;
};

}  // namespace

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    return make<Sequence>(std::move(steps), 1);
}

Ref<Action> spawn(std::vector<Ref<Action>> parts) {
    return make<Spawn>(std::move(parts));
}

Ref<Action> repeat(Ref<Action> action, std::uint32_t times) {
    return make<Sequence>(std::vector{std::move(action)}, times);
}

Ref<Action> repeatForever(Ref<Action> action) {
    // At one round a frame and 60 frames a second, the count lasts for more than two years.
    return repeat(std::move(action), std::numeric_limits<std::uint32_t>::max());
}

Ref<Action> delay(float seconds) {
    return make<IntervalAction>(seconds);
}

Ref<Action> call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node&) { function(); });
}

Ref<Action> show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Ref<Action> flipX(bool flipped) {
    // On a node that is not a Sprite the cast throws std::bad_cast, when the action runs and not
    // when it is made.
    return make<Instant>([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlippedX(flipped); });
}

Ref<Action> removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
