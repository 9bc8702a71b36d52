// The sound device behind Audio.h: its channels, the decoded effects and the streamed music.
// Private to this module.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/Audio.h"

namespace engine::audio {

class Speaker {
public:
    // Null, with a line in the log, when there is no device. The mixing stands still while the flag is set.
    static std::unique_ptr<Speaker> open(std::atomic<bool>& isAsleep);
    ~Speaker();

    // A sound that cannot be decoded is logged, and plays nothing.
    void loadEffect(const std::string& file, std::string_view bytes);
    void unloadSilentEffects(const std::set<std::string>& except);

    void playEffect(const std::string& file, EffectId id, bool loops);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume);

    void playMusic(const std::string& file, std::string bytes);
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

private:
    static constexpr int kChannelCount = 48;

    struct Channel {
        EffectId id = 0;
        bool loops = false;
    };
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    Speaker() = default;
    static bool isPlaying(const Mix_Chunk* chunk);
    int leastMissedChannel() const;

    std::array<Channel, kChannelCount> channels_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::string musicBytes_;  // the music is decoded from these as it plays
    std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace engine::audio
