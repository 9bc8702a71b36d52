/*
 * Scales a layer between 0 and 1 to open and shut it, with the sound and voice in a second
 * sequence beside the scaling.
 */
#include "doctor/CloseUp.h"

#include "frame/SoundAction.h"

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.24f;

Ref<Action> pop() {
    return SoundAction::create("Popup_open.mp3", kPopSeconds);
}

}  // namespace

CloseUp* CloseUp::addTo(Node& scene, int z) {
    CloseUp* closeUp = scene.addChild(make<CloseUp>(), z);
    closeUp->setScale(0);
    return closeUp;
}

void CloseUp::openAfter(float seconds, const Ref<Action>& voice) {
    runAction(sequence(delay(seconds), scaleTo(kPopSeconds, 1)));
    runAction(sequence(delay(seconds), pop(), voice));
}

void CloseUp::closeAfter(float seconds, std::function<void()> whenClosed) {
    // Set before the delay, so isOpen() turns false at once, although the pop-up keeps its full
    // size for `seconds` more.
    isClosing_ = true;
    runAction(sequence(delay(seconds), scaleTo(kPopSeconds, 0), call(std::move(whenClosed))));
    runAction(sequence(delay(seconds), pop()));
}

bool CloseUp::isOpen() const {
    return !isClosing_ && scaleX() == 1;
}
