// A sound that goes on for as long as something lasts: a tool at work, an animal's laugh.
// It never sounds twice at once, and it ends with its owner at the latest.
#pragma once

#include <utility>

#include "engine/audio/Audio.h"

class SoundLoop {
public:
    SoundLoop() = default;
    SoundLoop(const SoundLoop&) = delete;
    SoundLoop& operator=(const SoundLoop&) = delete;
    ~SoundLoop() { stop(); }

    // Does nothing while the loop sounds.
    void start(std::string_view file) {
        if (effect_ == 0) effect_ = engine::audio::loopEffect(file);
    }
    void stop() {
        if (effect_ != 0) engine::audio::stopEffect(std::exchange(effect_, 0));
    }

private:
    engine::audio::EffectId effect_ = 0;
};
