// A child who knows no rules, with five fingers and a seed. After everything it does it checks what must always hold,
// and throws if something does not. Crashes and leaks are for the sanitizers to see.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "childproof/Gestures.h"
#include "support/HeadlessGame.h"

namespace childproof {

class RandomPlayer {
public:
    RandomPlayer(support::HeadlessGame& game, std::uint32_t seed) : game_(game), dice_(seed) {}

    // Opens the scene for any of its animals, romps, plays whichever scene it is then in to the end, romps again,
    // and presses the back key. When it `mayLeaveEarly` the key can come at any moment.
    void visit(const CatalogScene& scene, bool mayLeaveEarly);

    // Several fingers at once, cancelled touches, pauses, and trips to the background.
    void romp(int events, bool usesBackKey);

    // Touches, keys and trips to the background so far.
    long events() const { return events_; }

private:
    struct Finger {
        Gesture rest;
        engine::Vec2 point;
    };

    int anyAnimalOf(const CatalogScene& scene);
    void playToTheEnd();
    void playCalmly(int gestures);
    void step(int finger, const std::function<Gesture()>& nextGesture);
    void cancel(int finger);
    void liftAll();
    void pressBack();
    void visitBackground();
    void awaitSilence();
    void wait(int frames);

    void act(const std::function<void()>& input);
    void check();
    void require(bool holds, const std::string& fault) const;

    support::HeadlessGame& game_;
    Dice dice_;
    Gestures gestures_{dice_};
    std::array<std::optional<Finger>, 5> fingers_;
    long events_ = 0;
    int scenesSeen_ = 0;
    std::size_t eventsChecked_ = 0;  // of the recorder's
};

}  // namespace childproof
