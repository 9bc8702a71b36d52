// Voices frames of speech: one pulse and one puff of breath for each beat of the vocal folds, shaped by the frame's
// spectrum. Having our own lets a speaker change size and pitch separately, and gives the same samples every time.
#pragma once

#include <functional>

#include "bake/sound/Pronouncer.h"
#include "bake/sound/Signal.h"

namespace bake::sound {

// Every frame must have a pitch. `formants` scales the resonances: above 1 is a smaller head, below 1 a larger one.
Samples vocode(const std::vector<Frame>& frames, double formants, Random& random);

// The frame's spectrum at `hertz` of the model's voice, in nepers, as it is voiced.
double nepersAt(const Frame& frame, double hertz);

// The terms of a frame's shape that voice as the spectrum `nepers` gives for each hertz of the model's voice.
// Added to a frame's shape, they bend its spectrum by that much.
decltype(Frame::shape) shapeFor(const std::function<double(double hertz)>& nepers);

// The frame at a fractional index.
Frame frameAt(const std::vector<Frame>& frames, double index);

}  // namespace bake::sound
