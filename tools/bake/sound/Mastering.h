// The last steps that every sound takes: a little room, silence trimmed or the loop closed, the level set,
// and the check that it fits its time.
#pragma once

#include <optional>

#include "bake/sound/Signal.h"

namespace bake::sound {

constexpr double kVoiceLoudness = -18;  // decibels; every other level is given against this
constexpr double kCeiling = 0.8;        // leaves room for the encoder's overshoot

struct Finish {
    double level = 0;               // decibels against the voices
    double room = 0;                // how much reverberation, 0 to 1
    double body = 0;                // decibels, 0 or less, at 150 to 450 Hz, where a voice's pitch lies
    double presence = 0;            // decibels, 0 or less, at 1 to 4 kHz, where speech is told apart
    std::optional<double> seconds;  // the longest that the sound may last
    std::optional<double> loop;     // its exact length; whatever rings past the end is heard over the start
};

Samples master(Samples samples, const Finish& finish);

// Decibels, as the ear weighs them, over the stretches where something sounds.
double loudness(const Samples& samples);

}  // namespace bake::sound
