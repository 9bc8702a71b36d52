// Plays a sound for its slot of time in a sequence: the sound starts with the action and is cut when it stops.
// Dropped with its scene, the action leaves the sound playing.
#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"

class SoundAction : public engine::IntervalAction {
public:
    static engine::Ref<SoundAction> create(std::string file, double seconds);
    SoundAction(std::string file, double seconds);

    const std::string& getFileName() const { return file_; }
    engine::audio::EffectId getID() const { return effect_; }
    engine::Ref<SoundAction> clone() const { return create(file_, duration()); }
    engine::Ref<SoundAction> reverse() const { return clone(); }

private:
    void onStart() override;
    void onStop() override;

    std::string file_;
    engine::audio::EffectId effect_ = 0;
};
