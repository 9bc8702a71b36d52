// The pop-up in which a patient is treated from near by. It waits at scale 0, and pops open and shut with a sound.
#pragma once

#include "engine/Engine.h"

class CloseUp : public engine::Layer {
public:
    static CloseUp* addTo(engine::Node& scene, int z);

    // The voice, which tells the child what to do, speaks once the pop-up is open.
    void openAfter(float seconds, const engine::Ref<engine::Action>& voice = engine::delay(0));
    void closeAfter(
        float seconds, std::function<void()> whenClosed = [] {});

    // Fully open and not yet told to close: only then are its tools drawn where their boxes say.
    bool isOpen() const;

private:
    bool isClosing_ = false;
};
