/*
 * Keeps the id that playEffect gives when the action starts, so that its end stops this one sound
 * and leaves others playing.
 */
#include "frame/SoundAction.h"

using namespace engine;

Ref<SoundAction> SoundAction::create(std::string file, double seconds) {
    return make<SoundAction>(std::move(file), seconds);
}

SoundAction::SoundAction(std::string file, double seconds)
    : IntervalAction(static_cast<float>(seconds)), file_(std::move(file)) {}

void SoundAction::onStart() {
    IntervalAction::onStart();
    effect_ = audio::playEffect(file_);
}

void SoundAction::onStop() {
    audio::stopEffect(effect_);
}
