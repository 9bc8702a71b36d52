// Encodes mono samples as an MP3 file. Its first frame records the encoder's lead-in and padding,
// so that the game's decoder gives back exactly as many samples as went in and a loop has no gap.
#pragma once

#include <string>

#include "bake/sound/Signal.h"

namespace bake::sound {

std::string encodeMp3(const Samples& samples);

}  // namespace bake::sound
