// The speaker, made of the mixer. Built as a library of its own, which Speaker.cpp loads.
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <type_traits>
#include <utility>

#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms from a tap to its sound
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr int kCloseSource = 1;

// Copies nothing, so the bytes must outlive the source made of them.
SDL_RWops* sourceOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Full volume is 128, so 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// A paused mixer still wakes forty times a second to make silence; one that is held here does not.
void holdWhileAsleep(void* isAsleep, Uint8* /*samples*/, int /*size*/) {
    // Returns at once while the flag is false. While it is true this blocks SDL's audio thread,
    // with the device locked, so Mix_ calls that need the lock wait too until setAsleep clears the
    // flag and notifies.
    static_cast<std::atomic<bool>*>(isAsleep)->wait(true);
}

void logUnplayable(const std::string& file) {
    log::warn("Cannot play %s: %s", file.c_str(), Mix_GetError());
}

// Keeps a record for each mixer channel under the same index, and owns the decoded effects and the
// music. It relies on the audio that openSpeaker has already opened, and its destructor closes it.
class Mixer final : public Speaker {
public:
    explicit Mixer(std::atomic<bool>& isAsleep);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    void loadEffect(const std::string& file, std::string_view bytes) override;
    void unloadSilentEffects(const std::set<std::string>& except) override;

    void playEffect(const std::string& file, EffectId id, bool loops) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float volume) override;

    void playMusic(const std::string& file, std::string bytes) override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

private:
    static constexpr int kChannelCount = 48;

    struct Channel {
        // Stays after the sound has ended, so only Mix_Playing tells whether the channel is in
        // use.
        EffectId id = 0;
        bool loops = false;
    };
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    static bool isPlaying(const Mix_Chunk* chunk);
    int leastMissedChannel() const;

    std::array<Channel, kChannelCount> channels_;
    // Null for a sound that could not be decoded.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::string musicBytes_;  // the music is decoded from these as it plays
    std::unique_ptr<Mix_Music, Free> music_;
};

Mixer::Mixer(std::atomic<bool>& isAsleep) {
    Mix_AllocateChannels(kChannelCount);
    // The flag is used from SDL's audio thread until the destructor unhooks the callback, so it
    // must outlive this object.
    Mix_SetPostMix(holdWhileAsleep, &isAsleep);
}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    // Freed by hand, because the members' own destructors run after this body, when the mixer is
    // already closed.
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::loadEffect(const std::string& file, std::string_view bytes) {
    auto& chunk = effects_[file];
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(sourceOf(bytes), kCloseSource));
    if (!chunk) logUnplayable(file);
}

bool Mixer::isPlaying(const Mix_Chunk* chunk) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Mix_GetChunk also gives the last chunk of a channel that has finished, hence the first
        // test.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

void Mixer::unloadSilentEffects(const std::set<std::string>& except) {
    std::erase_if(effects_, [&](const auto& effect) {
        return !except.contains(effect.first) && !isPlaying(effect.second.get());
    });
}

// A free channel or else, since the newest sound answers the child's touch, that of the oldest effect; loops go last.
int Mixer::leastMissedChannel() const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    // Compares loops before id, and false is less than true: of loop 3 and effects 7 and 9, effect
    // 7 gives way. Only when all are loops does the oldest loop go.
    const auto worth = [](const Channel& channel) { return std::pair(channel.loops, channel.id); };
    return static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
}

void Mixer::playEffect(const std::string& file, EffectId id, bool loops) {
    // Throws if the file was never loaded; startEffect posts the load first.
    Mix_Chunk* chunk = effects_.at(file).get();
    if (!chunk) return;
    const int channel = leastMissedChannel();
    // Overwrites the id of the sound that gives way, so a late stop for that one cannot halt the
    // new one.
    channels_[channel] = {.id = id, .loops = loops};
    Mix_PlayChannel(channel, chunk, loops ? kForever : 0);
}

void Mixer::stopEffect(EffectId id) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (channels_[channel].id == id) Mix_HaltChannel(channel);
    }
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kEveryChannel);
}

void Mixer::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(kEveryChannel, mixerVolume(volume));
}

void Mixer::playMusic(const std::string& file, std::string bytes) {
    // The old music still reads from musicBytes_, so it goes before they are replaced.
    music_.reset();
    musicBytes_ = std::move(bytes);
    music_.reset(Mix_LoadMUS_RW(sourceOf(musicBytes_), kCloseSource));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) logUnplayable(file);
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace
}  // namespace engine::audio

// C linkage keeps the name plain for dlsym to find. Speaker::open takes ownership of the pointer.
extern "C" engine::audio::Speaker* openSpeaker(std::atomic<bool>& isAsleep) {
    using namespace engine::audio;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        engine::log::warn("No sound: %s", Mix_GetError());
        return nullptr;
    }
    return new Mixer(isAsleep);
}
// The result of dlsym is cast unchecked, so the types are compared here at build time.
static_assert(std::is_same_v<decltype(&openSpeaker), engine::audio::OpenSpeaker>);
