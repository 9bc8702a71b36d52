/*
 * Turns one line of a recipe into a mix of strikes. Each call gives every strike a start and a
 * gain, has strike() generate and shape its samples, and adds them to the mix. Steps, gains and
 * lengths follow a strike's place among the others; shape and flutter follow the place within it.
 * All chance comes from the caller's Random, so the order of the draws affects the result.
 */
#include "bake/sound/Layer.h"

#include <algorithm>

namespace bake::sound {
namespace {

constexpr double kAttack = 0.002, kRelease = 0.008;  // seconds; enough that no strike clicks
constexpr double kOverlap = 0.1;                     // seconds by which an endless layer overlaps its own start
constexpr double kDecibelsPerSemitone = 0.8;         // strikes that vary in pitch vary in loudness too

// The series repeats from each start: starts 0 and 1 with times 3 and every 0.1 give 0, 0.1, 0.2,
// 1, 1.1, 1.2. The list is not sorted, and a strike's place counts along it.
std::vector<double> readStarts(Settings& settings) {
    const auto times = static_cast<int>(settings.number("times", {1, 2000}, "1"));
    const double every = settings.number("every", kSeconds, "0");
    std::vector<double> starts;
    for (const double at : settings.numbers("at", kSeconds, "0")) {
        for (int i = 0; i < times; ++i) starts.push_back(at + i * every);
    }
    return starts;
}

}  // namespace

// lengths_ is built from endless_, so endless_ must stay declared before it in the class.
Layer::Layer(const std::string& kind, Settings& settings, std::optional<double> loopSeconds)
    : generator_(readGenerator(kind, settings)),
      endless_(loopSeconds && !settings.has("for")),
      repeatsExactly_(kind == "tone"),
      starts_(readStarts(settings)),
      lengths_(endless_ ? Contour(std::to_string(*loopSeconds + kOverlap)) : settings.contour("for", {0.003, 300})),
      steps_(settings.contour("steps", kSemitones, "0")),
      gains_(settings.contour("gain", kDecibels, "0")),
      scatter_(settings.number("scatter", kSeconds, "0")),
      vary_(settings.number("vary", {0, 24}, "0")),
      shape_(settings.contour("shape", kFraction, "1")),
      flutter_(settings.contour("flutter", {0, 500}, "0")),
      depth_(settings.contour("depth", kFraction, "0.5")),
      ring_(settings.number("ring", kSeconds, "0")) {}

Samples Layer::operator()(Random& random) const {
    Samples mix;
    for (size_t i = 0; i < starts_.size(); ++i) {
        // Five strikes get 0, 0.25, 0.5, 0.75 and 1; a lone one divides by 1 and gets 0.
        const double place = double(i) / double(std::max<size_t>(starts_.size() - 1, 1));
        const size_t start = toSamples(starts_[i] + scatter_ * random.unit());
        const double decibels = gains_.at(place) - kDecibelsPerSemitone * vary_ * random.unit();
        mixInto(mix, strike(place, random), start, fromDecibels(decibels));
    }
    return mix;
}

Samples Layer::strike(double place, Random& random) const {
    const double transpose = fromSemitones(steps_.at(place) + vary_ * random.signedUnit());
    Samples samples = generator_(toSamples(lengths_.at(place)), transpose, random);
    // Levelled before shaping, so that gains mean the same for every generator; silence is
    // skipped, as it would divide by zero.
    if (const double level = rootMeanSquare(samples); level > 0) amplify(samples, 1 / level);
    shape(samples);
    if (endless_) {
        overlapEnds(samples);
    } else {
        fadeEnds(samples, kAttack, kRelease);
    }
    return samples;
}

void Layer::shape(Samples& samples) const {
    double turns = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double place = double(i) / double(samples.size());
        // Summing the turns keeps the wave unbroken while its rate changes.
        turns += flutter_.at(place) / kSampleRate;
        const double flutter = 1 - depth_.at(place) * (0.5 - 0.5 * std::cos(2 * kPi * turns));
        const double decay = ring_ > 0 ? std::exp(-toSeconds(i) / ring_) : 1;
        samples[i] *= static_cast<float>(shape_.at(place) * flutter * decay);
    }
}

void Layer::overlapEnds(Samples& samples) const {
    const size_t count = toSamples(kOverlap);
    for (size_t i = 0; i < count; ++i) {
        // Once the end is wrapped over the start, mirrored gains meet: 0.25 with 0.75 for a tone,
        // whose amplitudes add to 1. For other kinds the sine makes the squares add to 1, which
        // keeps the power steady.
        const double part = (double(i) + 0.5) / double(count);
        const auto gain = static_cast<float>(repeatsExactly_ ? part : std::sin(part * kPi / 2));
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

}  // namespace bake::sound
