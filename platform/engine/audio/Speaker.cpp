/*
 * Finds the mixer's library beside this one, loads it on the first call of open and keeps the
 * result, so a failure is remembered and logged again by later calls instead of loading anew.
 */
#include "engine/audio/Speaker.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"

namespace engine::audio {
namespace {

constexpr const char* kMixerLibrary = "libspeaker.so";

// Loaded the first time the speaker wakes, and kept.
struct MixerLibrary {
    OpenSpeaker openSpeaker = nullptr;
    std::string failure;

    MixerLibrary() {
        // RTLD_NOW resolves the symbols here, so an incomplete library fails now and not during
        // play.
        void* const library = dlopen(path().c_str(), RTLD_NOW | RTLD_LOCAL);
        void* const entry = library ? dlsym(library, kOpenSpeaker) : nullptr;
        if (entry) {
            openSpeaker = reinterpret_cast<OpenSpeaker>(entry);
        } else {
            const char* const reason = dlerror();
            failure = reason ? reason : path().string() + " has no speaker";
        }
    }

    // Beside this library, in the build and where the game is installed alike.
    static std::filesystem::path path() {
        Dl_info self{};
        // dladdr tells which file holds this function; if it cannot, the bare name leaves the
        // search to the loader.
        if (dladdr(reinterpret_cast<void*>(&path), &self) == 0 || !self.dli_fname) return kMixerLibrary;
        return std::filesystem::path(self.dli_fname).parent_path() / kMixerLibrary;
    }
};

}  // namespace

std::unique_ptr<Speaker> Speaker::open(std::atomic<bool>& isAsleep) {
    static const MixerLibrary mixer;
    if (!mixer.openSpeaker) {
        log::warn("No sound: %s", mixer.failure.c_str());
        return nullptr;
    }
    return std::unique_ptr<Speaker>(mixer.openSpeaker(isAsleep));
}

}  // namespace engine::audio
