// The round arrow that leads to the next or the previous animal, or back to the chooser.
// It is hidden by scale 0, which also keeps touches off it.
#pragma once

#include "engine/scene/Sprite.h"

class Arrow : public engine::Sprite {
public:
    static constexpr engine::Vec2 kCorner{980, 710};
    static constexpr int kZ = 20;

    static Arrow* addNext(engine::Node& parent, engine::Vec2 position = kCorner, int z = kZ);
    // As most games have it: waiting in the corner until the child has finished.
    static Arrow* addHiddenNext(engine::Node& parent, int z = kZ);
    static Arrow* addPrevious(engine::Node& parent, engine::Vec2 position, int z = kZ);
    // That of a sub-chooser, in the top left corner.
    static Arrow* addBack(engine::Node& parent);

    // Between 0.7 and 1, for ever.
    static engine::Ref<engine::Action> pulsing();

    Arrow();

    bool isShown() const { return scaleX() != 0; }
    // Also ends a pulse.
    void putAway();
    // Starts to pulse, which brings a hidden arrow out. Only the first call counts.
    void pulse();

private:
    bool hasPulsed_ = false;
};
