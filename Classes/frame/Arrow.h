// The round arrow that leads to the next or the previous animal, or back to the chooser.
// It is hidden by scale 0, which also keeps touches off it.
#pragma once

#include "engine/scene/Scene.h"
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
    // Pressed as a game's next arrow: a tap, an advertisement if one is due, and then the new scene.
    void leadTo(engine::Ref<engine::Scene> (*createScene)());

private:
    bool hasPulsed_ = false;
};

class Setting_panel;

// The child has finished an animal: the next arrow pulses, or, after the zebra, the fly-out opens instead.
void inviteOnwards(int animalNo, Arrow& next, Setting_panel& flyOut);

// The two arrows that leaf through the alphabet. At either end only one shows, and at the zebra
// the previous arrow takes the next one's place.
struct AlphabetArrows {
    Arrow* previous = nullptr;
    Arrow* next = nullptr;

    static AlphabetArrows add(engine::Node& parent, engine::Vec2 left, engine::Vec2 right);

    // When the point is on an arrow, moves AnimalNo its way and replaces the scene by a new one.
    void turnIfAt(engine::Vec2 point, engine::Ref<engine::Scene> (*createScene)()) const;
};
