// Turns English into phones, and each phone into the mouth shapes and pitches of flite's "slt" voice.
// It makes no sound: `Speech` retimes and retunes these frames, and the `Vocoder` voices them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace bake::sound {

// One moment of speech.
struct Frame {
    static constexpr double kSeconds = 0.005;

    // The terms from here on are the mouth's resonances; the two before them are the level in nepers and the tilt.
    static constexpr size_t kResonances = 2;

    std::array<float, 25> shape{};   // the spectrum, as a mel cepstrum; the first term is the level in nepers
    std::array<float, 5> voicing{};  // how periodic each band is, low to high; all 0 in a hiss
    double pitch = 0;                // hertz; 0 where the voice has none
    float voice = 1;                 // how strongly the folds beat, where they do: 1 as in a vowel
    // Decibels an octave by which the spectrum falls past the model's top, where the frames say nothing: a hiss's
    // band is widest at its foot, and an f or a th runs on flat.
    float pastTheTop = -12;
};

struct Phone {
    std::string name;
    bool accented = false;          // the stressed vowel of a word marked with "*"
    bool stressed = false;          // a vowel that carries its word's stress
    bool startsWord = false;        // the first phone of a word
    std::optional<double> seconds;  // where the text fixes it
    double decibels = 0;
    std::vector<Frame> frames;

    bool isPause() const { return name == "pau"; }
};

// Words are plain English or phones in brackets, after the word they say or alone: "A *xerus[z ih1 r ax s] digs." A
// phone may be followed by its length in milliseconds and a gain in decibels, as in "b:40:6"; one of length 0 only
// colours its neighbours. May be called from any thread.
std::vector<Phone> pronounce(const std::string& text);

}  // namespace bake::sound
