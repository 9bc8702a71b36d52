// Says a text in a speaker's manner: their pitch, head size and pace, with a lilt on the words marked "*".
#pragma once

#include <optional>
#include <string>

#include "bake/sound/Signal.h"
#include "bake/sound/Source.h"

namespace bake::sound {

struct Speaker {
    explicit Speaker(Settings& settings);

    Contour pitch;    // hertz, over the whole text
    double formants;  // above 1 is a smaller head
    double pace;      // 1 is flite's own
    double lilt;      // semitones that an accented syllable rises
};

// The speaker hurries a little if that makes the text last no longer than `seconds`, but never gabbles.
Samples speak(const std::string& text, const Speaker& speaker, std::optional<double> seconds, Random& random);

}  // namespace bake::sound
