// Something that happens to a node over time. An action runs on one node at a time and can be started again.
#pragma once

#include <optional>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Counted {
public:
    // Seconds of a step that were not needed, when the action has ended in it.
    using Leftover = std::optional<double>;

    // An action that ends or is stopped gets its stop call; one that is dropped with its node does not.
    enum class Halt { Stop, Drop };

    void start(Node& target);
    Leftover step(double seconds);
    void halt(Halt how);
    bool isRunning() const { return target_ != nullptr; }

protected:
    Node& target() const { return *target_; }

    virtual void onStart() {}
    virtual Leftover onStep(double seconds) = 0;
    virtual void onStop() {}
    virtual void haltParts(Halt) {}

private:
    Node* target_ = nullptr;
};

// An action of a fixed duration. One of 0 seconds or less ends in its first step.
class IntervalAction : public Action {
public:
    // Maps the fraction of the time that has passed to the fraction of the way.
    struct Easing {
        float (*curve)(float fraction, float parameter) = nullptr;
        float parameter = 0;
    };

    explicit IntervalAction(float seconds) : duration_(seconds > 0 ? seconds : 0) {}

    float duration() const { return duration_; }
    void setEasing(Easing easing) { easing_ = easing; }

protected:
    void onStart() override { elapsed_ = 0; }
    virtual void update(float /*fraction*/) {}

private:
    Leftover onStep(double seconds) final;

    float duration_;
    double elapsed_ = 0;
    Easing easing_;
};

}  // namespace engine
