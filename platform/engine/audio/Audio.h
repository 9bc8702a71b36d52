// Sound effects and the background music, played by file name.
// Without a sound device all is silent, but files are still checked and events still reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Never 0 and never used twice, so 0 can stand for "none" and stopping an old id is harmless.
using EffectId = unsigned;

EffectId playEffect(std::string_view file);
EffectId loopEffect(std::string_view file);
void stopEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
void setEffectsVolume(float volume);  // 0 to 1; also applies to effects that are playing
float effectsVolume();

void playMusic(std::string_view file);  // loops
void pauseMusic();
void resumeMusic();
void setMusicVolume(float volume);  // 0 to 1
float musicVolume();

std::vector<std::string> soundingLoops();  // oldest first
EffectId lastStoppedEffect();              // by its id
bool areEffectsPaused();
bool isMusicPaused();

// Lets go of the sounds that have not been played since the previous call and are not playing now.
void releaseUnused();

// For the host. `open` returns at once and lets the device wake while the window is made; without it, play is silent.
// `close` stops everything and returns to the initial state.
void open();
void close();
// Asleep, nothing is mixed and no processor time is used.
void setAsleep(bool asleep);
// The device follows a moment behind the calls above. This waits for it, and must not be called while it sleeps.
void catchUp();

}  // namespace engine::audio
