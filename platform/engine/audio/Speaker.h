// The sound device behind Audio.h: its channels, the decoded effects and the streamed music.
// Private to this module. The mixer behind it, and the dozen libraries that the mixer brings, are loaded only when
// the worker wakes the speaker, so that the game's window does not wait for them.
#pragma once

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"

namespace engine::audio {

class Speaker {
public:
    // Null, with a line in the log, when there is no device or no mixer. The mixing stands still while the flag is
    // set.
    static std::unique_ptr<Speaker> open(std::atomic<bool>& isAsleep);
    virtual ~Speaker() = default;

    // A sound that cannot be decoded is logged, and plays nothing.
    virtual void loadEffect(const std::string& file, std::string_view bytes) = 0;
    virtual void unloadSilentEffects(const std::set<std::string>& except) = 0;

    virtual void playEffect(const std::string& file, EffectId id, bool loops) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playMusic(const std::string& file, std::string bytes) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

// What the mixer's library gives: a speaker, or null after logging why not.
using OpenSpeaker = Speaker* (*)(std::atomic<bool>& isAsleep);
inline constexpr const char* kOpenSpeaker = "openSpeaker";

}  // namespace engine::audio
