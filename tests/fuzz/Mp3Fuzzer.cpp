// A sound. What the engine takes for a whole MP3 goes on to the mixer to be decoded, as a sound effect would.
#include <SDL.h>
#include <SDL_mixer.h>

#include "Fuzzing.h"
#include "engine/audio/Mp3.h"

namespace {

bool openMixer() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
    return SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_Init(MIX_INIT_MP3) == MIX_INIT_MP3 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool hasMixer = openMixer();
    if (!engine::audio::isWholeMp3(fuzzing::bytesOf(data, size)) || !hasMixer) return 0;
    constexpr int kCloseSource = 1;
    Mix_FreeChunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), kCloseSource));
    return 0;
}
