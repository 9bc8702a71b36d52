/*
 * Keeps the game's view of the sounds in one State and passes requests to a worker thread, which
 * makes the calls on the speaker. A play call reads and checks the file on the caller's thread,
 * posts the work and reports the event without waiting; queries such as soundingLoops answer from
 * State, so they work without a device. Jobs run in the order posted, so the speaker is opened
 * before any job that uses it, and a load precedes the play that needs it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/audio/Mp3.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/base/Worker.h"
#include "engine/storage/Files.h"

namespace engine::audio {
namespace {

struct LoadedEffect {
    // Set by each play, cleared by releaseUnused.
    bool playedLately = true;
};

// Waking the speaker and decoding a sound take milliseconds, so only the worker touches the speaker.
struct Device {
    std::atomic<bool> isAsleep = false;
    std::unique_ptr<Speaker> speaker;  // null if it did not wake
    // Last, so that it is destroyed before the speaker and the flag that its jobs use.
    Worker worker;
};

struct State {
    std::unique_ptr<Device> device;  // null when play is silent
    std::map<std::string, LoadedEffect> effects;
    // Ids only grow, so the map's order is the order of starting.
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

// Has the worker call the speaker's method, after all that was asked before.
template <class Method, class... Arguments>
void tellSpeaker(Method method, Arguments... arguments) {
    Device* device = state().device.get();
    if (!device) return;
    // The arguments are held by value, since the job may run after the caller has returned.
    device->worker.post([device, method, ... held = std::move(arguments)] {
        if (device->speaker) std::invoke(method, *device->speaker, held...);
    });
}

std::optional<std::string> readSound(std::string_view file) {
    std::optional<std::string> bytes = files::read(file);
    // A failed read passes straight through; only a file that was read but is not whole is
    // reported here.
    if (!bytes || isWholeMp3(*bytes)) return bytes;
    reportMissing(file, "the file is not a whole MP3");
    return std::nullopt;
}

bool loadEffect(const std::string& file) {
    // Read and sent once, until releaseUnused forgets it. A failed read leaves no entry, so the
    // next play tries again.
    if (!state().effects.contains(file)) {
        std::optional<std::string> bytes = readSound(file);
        if (!bytes) return false;
        tellSpeaker(&Speaker::loadEffect, file, std::move(*bytes));
    }
    state().effects[file].playedLately = true;
    return true;
}

EffectId startEffect(const std::string& file, bool loops) {
    // Kept outside State, so that ids are not used again after close.
    static EffectId lastId = 0;
    const EffectId id = ++lastId;
    // A missing file still uses up an id, one that no sound ever has.
    if (!loadEffect(file)) return id;
    tellSpeaker(&Speaker::playEffect, file, id, loops);
    if (loops) state().loops.emplace(id, file);
    report(loops ? EventKind::Loop : EventKind::Sound, file);
    return id;
}

void setEffectsPaused(bool paused) {
    state().effectsPaused = paused;
    tellSpeaker(&Speaker::setEffectsPaused, paused);
}

void setMusicPaused(bool paused) {
    state().musicPaused = paused;
    tellSpeaker(&Speaker::setMusicPaused, paused);
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA writes a page of its own to the terminal, where our one line says enough.
void hushAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    static void* const library = SDL_LoadObject("libasound.so.2");
    void* const setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
}

}  // namespace

EffectId playEffect(std::string_view file) {
    return startEffect(std::string(file), /*loops=*/false);
}

EffectId loopEffect(std::string_view file) {
    return startEffect(std::string(file), /*loops=*/true);
}

void stopEffect(EffectId id) {
    tellSpeaker(&Speaker::stopEffect, id);
    state().lastStopped = id;
    // Only a loop still in the table is reported, so stopping a one-shot effect, or the same loop
    // a second time, reports nothing.
    if (const auto loop = state().loops.extract(id)) report(EventKind::Stop, loop.mapped());
}

void stopAllEffects() {
    tellSpeaker(&Speaker::stopAllEffects);
    // The table is emptied before the first report, so an observer that asks for soundingLoops
    // finds none.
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
    tellSpeaker(&Speaker::setEffectsVolume, effectsVolume());
}

float effectsVolume() {
    return state().effectsVolume;
}

void playMusic(std::string_view file) {
    std::optional<std::string> bytes = readSound(file);
    if (!bytes) return;
    tellSpeaker(&Speaker::playMusic, std::string(file), std::move(*bytes));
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
    tellSpeaker(&Speaker::setMusicVolume, musicVolume());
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
    // An effect played once survives the first call, which clears its mark, and is dropped by the
    // second. The speaker may keep it longer if it still sounds.
    std::erase_if(state().effects, [](const auto& entry) { return !entry.second.playedLately; });
    std::set<std::string> kept;
    for (auto& [file, effect] : state().effects) {
        effect.playedLately = false;
        kept.insert(file);
    }
    tellSpeaker(&Speaker::unloadSilentEffects, std::move(kept));
}

void open() {
    close();
    // Before SDL tries the sound card, as that is when ALSA may complain.
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn("No sound: %s", SDL_GetError());
        return;
    }
    state().device = std::make_unique<Device>();
    Device& device = *state().device;
    // Its own thread cannot be spared: the game's would wait with the speaker while it sleeps.
    if (device.worker.threads() == 0) {
        log::warn("No sound: %s", device.worker.shortfall().c_str());
        state().device.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The first job, so that later ones find the speaker already open, or null.
    device.worker.post([&device] { device.speaker = Speaker::open(device.isAsleep); });
}

void setAsleep(bool asleep) {
    if (!state().device) return;
    state().device->isAsleep = asleep;
    state().device->isAsleep.notify_all();
}

void catchUp() {
    if (state().device) state().device->worker.finish();
}

void close() {
    if (state().device) {
        // A held mixer would block the worker's remaining jobs, so it is woken first.
        setAsleep(false);
        state().device->worker.post(SDL_TLSCleanup);  // or the thread's last error message is leaked
        state().device.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state() = {};
}

}  // namespace engine::audio
