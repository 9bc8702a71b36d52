// One instrument's notes, played on the sound font. A bar is written "C4 E4+G4:2 r": a note lasts one beat unless
// ":beats" follows it, "+" makes a chord and "r" is a rest. Bars are parted by "|".
#pragma once

#include "bake/sound/Signal.h"
#include "bake/sound/Source.h"

namespace bake::sound {

class Score {
public:
    explicit Score(Settings& settings);

    // Where the settings give the beats of a bar, a bar of any other length is refused.
    void addBars(const std::string& text);

    Samples operator()(Random& random) const;

private:
    struct Note {
        int key;
        double start, length;  // beats
    };
    void addChord(const std::string& text);
    Samples perform(Random& random) const;

    int instrument_;  // General MIDI, from 1
    double start_, beatSeconds_, barBeats_;
    double hold_;  // beats that a note rings on into the next
    Contour touch_;
    double gain_;
    std::vector<Note> notes_;
    double beats_ = 0;
};

}  // namespace bake::sound
