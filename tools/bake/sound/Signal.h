// Mono sound as plain samples, and the small tools that every kind of sound is made with:
// units, mixing, a filter that may be retuned at every sample, and repeatable randomness.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 44100;
constexpr double kPi = std::numbers::pi;

using Samples = std::vector<float>;

inline size_t toSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}
inline double toSeconds(size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}
inline double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}
inline double fromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

double rootMeanSquare(std::span<const float> samples);
double peak(std::span<const float> samples);
void amplify(Samples& samples, double gain);
void fadeEnds(Samples& samples, double inSeconds, double outSeconds);

// Adds `part` from sample `start` on; `mix` grows as needed.
void mixInto(Samples& mix, const Samples& part, size_t start, double gain = 1);

// A two-pole state-variable filter. The band output has unit gain at its centre.
class Filter {
public:
    static constexpr double kFlat = 0.707;

    Filter() = default;
    explicit Filter(double hertz, double sharpness = kFlat) { tune(hertz, sharpness); }

    void tune(double hertz, double sharpness = kFlat);
    double low(double input) { return step(input).low; }
    double band(double input) { return step(input).band; }
    double high(double input) {
        const Outputs out = step(input);
        return input - out.band - out.low;
    }

private:
    struct Outputs {
        double low, band;
    };
    Outputs step(double input);

    double gain_ = 0, damping_ = 1, bandState_ = 0, lowState_ = 0;
};

// Gives the same numbers for the same seed on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::string_view seed);

    double unit();                                  // 0 to 1
    double signedUnit() { return 2 * unit() - 1; }  // -1 to 1

private:
    uint64_t state_ = 0;
};

}  // namespace bake::sound
