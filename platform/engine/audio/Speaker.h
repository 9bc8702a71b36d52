// The sound device behind Audio.h: its channels, the decoded effects and the streamed music.
// Private to this module.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace engine::audio {

class Speaker {
public:
    // Null, with a line in the log, when there is no device.
    static std::unique_ptr<Speaker> open();
    ~Speaker();

    bool loadEffect(const std::string& file, std::string_view bytes);
    bool isPlaying(const std::string& file) const;
    void unloadEffect(const std::string& file);

    void playEffect(const std::string& file, EffectId id, bool loops);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume);

    bool playMusic(const std::string& file, std::string bytes);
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
    int leastMissedChannel() const;

    std::array<Channel, kChannelCount> channels_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::string musicBytes_;  // the music is decoded from these as it plays
    std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace engine::audio
