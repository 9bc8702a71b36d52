// What the nine patient scenes share: the animal in its habitat, the fly-out and the next arrow, the happy reaction,
// and the answers of the healed animal to a tap. Each scene holds one, fills it with its values and adds its treatment.
#pragma once

#include <initializer_list>

#include "frame/Arrow.h"
#include "frame/Clouds.h"
#include "frame/Setting_panel.h"
#include "frame/SoundLoop.h"
#include "tracing/AnimalCharacter.h"
#include "tracing/Placement.h"

struct Patient {
    Animal animal;
    Placement placement;
    std::string_view ailing = "Pain";  // loops until the cure; empty when the scene queues its own animations
    int flyOutZ = 5000;
    Clouds clouds{};
    double callSeconds = 2;
    float nameSeconds = 0;                                  // 0 lets the name voice play to its end
    engine::Ref<engine::Scene> (*nextPatient)() = nullptr;  // the last patient has none, and no arrow
    bool leavesOnTouchDown = false;                         // rather than when the finger lifts from the arrow
};

class PatientFrame {
public:
    // The scene's own part in the animal's reactions.
    struct Reactions {
        std::function<void()> returnToIdle;  // ends the happy reaction and each answer to a tap
        std::function<void()> withCall{};
    };

    void build(engine::Layer& scene, const Patient& patient, Reactions reactions);
    // Takes the back key and the touches. The arrow and the healed animal come before the treatment.
    void listen(TouchHandlers treatment);

    SkeletonNode* animal() const { return animal_; }
    Setting_panel* flyOut() const { return flyOut_; }
    Arrow* arrow() const { return arrow_; }

    // The animal laughs and plays the animations, and returns to idle after the given time.
    void cheer(std::initializer_list<std::string_view> animations, float seconds);
    // The laugh ends and the animal idles. From now on it answers taps.
    void settle();
    // The arrow grows after the delay, and then pulses. Only the first call counts.
    void bringOutArrow(float delaySeconds);

private:
    void pressArrow(engine::Vec2 point);
    void tapAnimal(engine::Vec2 point);
    void answerWithName();
    void answerWithCall();

    engine::Layer* scene_ = nullptr;
    Patient patient_{};
    Reactions reactions_;
    Setting_panel* flyOut_ = nullptr;
    SkeletonNode* animal_ = nullptr;
    Arrow* arrow_ = nullptr;
    SoundLoop laugh_;
    bool isTreated_ = false;
    bool isArrowOut_ = false;
    bool isNameNext_ = true;
};
