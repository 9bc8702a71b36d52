// The raw materials of an effect: pure tones, bands of noise, an animal's throat and spoken syllables.
// Each reads its settings once and can then be sounded any number of times, at any length and transposition.
#pragma once

#include <functional>
#include <string>

#include "bake/sound/Signal.h"
#include "bake/sound/Source.h"

namespace bake::sound {

// `transpose` is a ratio of frequencies. The level of the result is arbitrary.
using Generator = std::function<Samples(size_t length, double transpose, Random& random)>;

// `kind` is "tone", "noise", "throat" or "say".
Generator readGenerator(const std::string& kind, Settings& settings);

}  // namespace bake::sound
