// The two mute switches, for effects and for music, as the title screen and the fly-out both show them.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "frame/GameState.h"

struct Mute {
    bool& isMuted;
    void (*setVolume)(float);
    float volume;  // when not muted
    const char* onPicture;
    const char* offPicture;

    const char* picture() const { return isMuted ? offPicture : onPicture; }
    void apply() const { setVolume(isMuted ? 0 : volume); }

    void toggle(engine::Sprite& button) const {
        isMuted = !isMuted;
        button.setTexture(picture());
        apply();
    }
};

inline constexpr Mute kSoundMute{isSoundOnOff, engine::audio::setEffectsVolume, 1.0f, "Sound_on.png", "Sound_off.png"};
inline constexpr Mute kMusicMute{isMusicOnOff, engine::audio::setMusicVolume, 0.15f, "Music_on.png", "Music_off.png"};
