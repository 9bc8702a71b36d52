#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <utility>

#include "engine/audio/Mp3.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine::audio {
namespace {

struct LoadedEffect {
    bool playedLately = true;
};

struct State {
    bool driverStarted = false;
    std::future<std::unique_ptr<Speaker>> wakingSpeaker;
    std::unique_ptr<Speaker> speaker;
    std::map<std::string, LoadedEffect> effects;
    std::map<EffectId, std::string> loops;
    EffectId lastStopped = 0;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool effectsPaused = false;
    bool musicPaused = false;
};

State& state() {
    static State instance;
    return instance;
}

// Null when play is silent.
Speaker* speaker() {
    if (state().wakingSpeaker.valid()) state().speaker = state().wakingSpeaker.get();
    return state().speaker.get();
}

std::optional<std::string> readSound(std::string_view file) {
    std::optional<std::string> bytes = files::read(file);
    if (!bytes || isWholeMp3(*bytes)) return bytes;
    reportMissing(file, "the file is not a whole MP3");
    return std::nullopt;
}

bool loadEffect(const std::string& file) {
    if (!state().effects.contains(file)) {
        const std::optional<std::string> bytes = readSound(file);
        if (!bytes || (speaker() && !speaker()->loadEffect(file, *bytes))) return false;
    }
    state().effects[file].playedLately = true;
    return true;
}

EffectId startEffect(const std::string& file, bool loops) {
    static EffectId lastId = 0;
    const EffectId id = ++lastId;
    if (!loadEffect(file)) return id;
    if (speaker()) speaker()->playEffect(file, id, loops);
    if (loops) state().loops.emplace(id, file);
    report(loops ? EventKind::Loop : EventKind::Sound, file);
    return id;
}

void setEffectsPaused(bool paused) {
    state().effectsPaused = paused;
    if (speaker()) speaker()->setEffectsPaused(paused);
}

void setMusicPaused(bool paused) {
    state().musicPaused = paused;
    if (speaker()) speaker()->setMusicPaused(paused);
}

}  // namespace

EffectId playEffect(std::string_view file) {
    return startEffect(std::string(file), /*loops=*/false);
}

EffectId loopEffect(std::string_view file) {
    return startEffect(std::string(file), /*loops=*/true);
}

void stopEffect(EffectId id) {
    if (speaker()) speaker()->stopEffect(id);
    state().lastStopped = id;
    if (const auto loop = state().loops.extract(id)) report(EventKind::Stop, loop.mapped());
}

void stopAllEffects() {
    if (speaker()) speaker()->stopAllEffects();
    for (const auto& [id, file] : std::exchange(state().loops, {})) report(EventKind::Stop, file);
}

void pauseAllEffects() {
    setEffectsPaused(true);
}

void resumeAllEffects() {
    setEffectsPaused(false);
}

void setEffectsVolume(float volume) {
    state().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (speaker()) speaker()->setEffectsVolume(effectsVolume());
}

float effectsVolume() {
    return state().effectsVolume;
}

void playMusic(std::string_view file) {
    std::optional<std::string> bytes = readSound(file);
    if (!bytes || (speaker() && !speaker()->playMusic(std::string(file), std::move(*bytes)))) return;
    state().musicPaused = false;
    report(EventKind::Music, file);
}

void pauseMusic() {
    setMusicPaused(true);
}

void resumeMusic() {
    setMusicPaused(false);
}

void setMusicVolume(float volume) {
    state().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (speaker()) speaker()->setMusicVolume(musicVolume());
}

float musicVolume() {
    return state().musicVolume;
}

std::vector<std::string> soundingLoops() {
    std::vector<std::string> loops;
    for (const auto& [id, file] : state().loops) loops.push_back(file);
    return loops;
}

EffectId lastStoppedEffect() {
    return state().lastStopped;
}

bool areEffectsPaused() {
    return state().effectsPaused;
}

bool isMusicPaused() {
    return state().musicPaused;
}

void releaseUnused() {
    std::vector<std::string> unused;
    for (auto& [file, effect] : state().effects) {
        const bool playedLately = std::exchange(effect.playedLately, false);
        if (!playedLately && !(speaker() && speaker()->isPlaying(file))) unused.push_back(file);
    }
    for (const std::string& file : unused) {
        if (speaker()) speaker()->unloadEffect(file);
        state().effects.erase(file);
    }
}

void open() {
    close();
    state().driverStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (state().driverStarted) {
        state().wakingSpeaker = std::async(std::launch::async, Speaker::open);
    } else {
        log::warn("No sound: %s", SDL_GetError());
    }
}

void close() {
    if (speaker()) state().speaker.reset();
    if (state().driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state() = {};
}

}  // namespace engine::audio
