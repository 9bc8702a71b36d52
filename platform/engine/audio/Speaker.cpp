#include "engine/audio/Speaker.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// A paused mixer still wakes forty times a second to make silence; one that is held here does not.
void holdWhileAsleep(void* isAsleep, Uint8* /*samples*/, int /*size*/) {
    static_cast<std::atomic<bool>*>(isAsleep)->wait(true);
}

void logUnplayable(const std::string& file) {
    log::warn("Cannot play %s: %s", file.c_str(), Mix_GetError());
}

}  // namespace

std::unique_ptr<Speaker> Speaker::open(std::atomic<bool>& isAsleep) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        log::warn("No sound: %s", Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(holdWhileAsleep, &isAsleep);
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
    Mix_SetPostMix(nullptr, nullptr);
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

void Speaker::loadEffect(const std::string& file, std::string_view bytes) {
    auto& chunk = effects_[file];
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(sourceOf(bytes), kCloseSource));
    if (!chunk) logUnplayable(file);
}

bool Speaker::isPlaying(const Mix_Chunk* chunk) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

void Speaker::unloadSilentEffects(const std::set<std::string>& except) {
    std::erase_if(effects_, [&](const auto& effect) {
        return !except.contains(effect.first) && !isPlaying(effect.second.get());
    });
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
    Mix_Chunk* chunk = effects_.at(file).get();
    if (!chunk) return;
    const int channel = leastMissedChannel();
    channels_[channel] = {.id = id, .loops = loops};
    Mix_PlayChannel(channel, chunk, loops ? kForever : 0);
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

void Speaker::playMusic(const std::string& file, std::string bytes) {
    music_.reset();
    musicBytes_ = std::move(bytes);
    music_.reset(Mix_LoadMUS_RW(sourceOf(musicBytes_), kCloseSource));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) logUnplayable(file);
}

void Speaker::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Speaker::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace engine::audio
