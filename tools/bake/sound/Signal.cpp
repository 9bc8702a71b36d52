/*
 * Works on plain float samples in place: measuring, scaling, fading and mixing them, with a filter
 * and a random source that carry their state from call to call. Sums and filter states are kept in
 * double.
 */
#include "bake/sound/Signal.h"

#include <algorithm>

namespace bake::sound {

double rootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

double peak(std::span<const float> samples) {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

// Each fade is half a cosine wave: over four samples the gains are 0, 0.15, 0.5 and 0.85. A length
// of 0 changes nothing, and where the two fades overlap, their gains multiply.
void fadeEnds(Samples& samples, double inSeconds, double outSeconds) {
    const auto fade = [&](auto sample, double seconds) {
        const size_t count = std::min(toSamples(seconds), samples.size());
        for (size_t i = 0; i < count; ++i, ++sample) {
            *sample *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * toSeconds(i) / toSeconds(count)));
        }
    };
    fade(samples.begin(), inSeconds);
    fade(samples.rbegin(), outSeconds);
}

// The mix never shrinks, and the samples it gains start from 0.
void mixInto(Samples& mix, const Samples& part, size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += static_cast<float>(part[i] * gain);
}

// The clamp stops at 19845 Hz, short of half the sample rate, where the tangent runs off to
// infinity. `sharpness` must not be 0. The states are kept, so the filter can be retuned in
// mid-sound.
void Filter::tune(double hertz, double sharpness) {
    gain_ = std::tan(kPi * std::clamp(hertz / kSampleRate, 1e-5, 0.45));
    damping_ = 1 / sharpness;
}

// Each call moves both states on by one sample, so a filter should be asked for just one of its
// outputs per input.
Filter::Outputs Filter::step(double input) {
    const double band = (bandState_ + gain_ * (input - lowState_)) / (1 + gain_ * (gain_ + damping_));
    const double low = lowState_ + gain_ * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    return {low, band * damping_};
}

// Read as unsigned, since the sign of a plain char differs between platforms. "ab" gives 97 * 131
// + 98 = 12805.
Random::Random(std::string_view seed) {
    for (const unsigned char letter : seed) state_ = state_ * 131 + letter;
}

double Random::unit() {
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    // The top 53 bits fill a double exactly, so the result may be 0 but never 1. The low bits of
    // such a generator repeat soonest and are dropped.
    return static_cast<double>(state_ >> 11) * 0x1p-53;
}

}  // namespace bake::sound
