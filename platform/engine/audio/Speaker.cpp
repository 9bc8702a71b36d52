#include "engine/audio/Speaker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Events.h"
#include "engine/base/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms from a tap to its sound
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr int kCloseSource = 1;

SDL_RWops* sourceOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<Speaker> Speaker::open() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        log::warn("No sound: %s", Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

bool Speaker::loadEffect(const std::string& file, std::string_view bytes) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(sourceOf(bytes), kCloseSource);
    if (!chunk) {
        reportMissing(file, Mix_GetError());
        return false;
    }
    effects_[file].reset(chunk);
    return true;
}

bool Speaker::isPlaying(const std::string& file) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == effects_.at(file).get()) return true;
    }
    return false;
}

void Speaker::unloadEffect(const std::string& file) {
    effects_.erase(file);
}

// A free channel or else, since the newest sound answers the child's touch, that of the oldest effect; loops go last.
int Speaker::leastMissedChannel() const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    const auto worth = [](const Channel& channel) { return std::pair(channel.loops, channel.id); };
    return static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
}

void Speaker::playEffect(const std::string& file, EffectId id, bool loops) {
    const int channel = leastMissedChannel();
    channels_[channel] = {.id = id, .loops = loops};
    Mix_PlayChannel(channel, effects_.at(file).get(), loops ? kForever : 0);
}

void Speaker::stopEffect(EffectId id) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (channels_[channel].id == id) Mix_HaltChannel(channel);
    }
}

void Speaker::stopAllEffects() {
    Mix_HaltChannel(kEveryChannel);
}

void Speaker::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

void Speaker::setEffectsVolume(float volume) {
    Mix_Volume(kEveryChannel, mixerVolume(volume));
}

bool Speaker::playMusic(const std::string& file, std::string bytes) {
    music_.reset();
    musicBytes_ = std::move(bytes);
    music_.reset(Mix_LoadMUS_RW(sourceOf(musicBytes_), kCloseSource));
    if (music_ && Mix_PlayMusic(music_.get(), kForever) == 0) return true;
    reportMissing(file, Mix_GetError());
    return false;
}

void Speaker::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Speaker::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace engine::audio
