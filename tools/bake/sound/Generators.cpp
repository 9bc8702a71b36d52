#include "bake/sound/Generators.h"

#include <algorithm>

#include "bake/sound/Speech.h"

namespace bake::sound {
namespace {

constexpr size_t kRetuneEvery = 16;  // samples
constexpr Range kRate{0, 500};       // times a second
constexpr Range kSharpness{0.2, 60};

double placeOf(size_t sample, size_t length) {
    return double(sample) / double(length);
}

// A pitch contour with its vibrato.
class Melody {
public:
    explicit Melody(Settings& settings)
        : pitch_(settings.contour("pitch", kHertz)),
          vibrato_(settings.contour("vibrato", kRate, "0")),
          sway_(settings.contour("sway", {0, 12}, "0.5")) {}

    // Hertz at each sample.
    std::vector<double> trace(size_t length, double transpose) const {
        std::vector<double> pitches(length);
        double turns = 0;
        for (size_t i = 0; i < length; ++i) {
            const double place = placeOf(i, length);
            turns += vibrato_.at(place) / kSampleRate;
            pitches[i] = transpose * pitch_.at(place) * fromSemitones(sway_.at(place) * std::sin(2 * kPi * turns));
        }
        return pitches;
    }

private:
    Contour pitch_, vibrato_, sway_;
};

// Sine partials: whistles, bubbles, bells and the hum of motors.
class Tone {
public:
    explicit Tone(Settings& settings)
        : melody_(settings),
          partials_(settings.numbers("partials", {0.1, 40}, "1")),
          weights_(settings.contour("weights", kDecibels, "0,-18")) {}

    Samples operator()(size_t length, double transpose, Random&) const {
        const std::vector<double> pitches = melody_.trace(length, transpose);
        Samples samples(length);
        for (size_t n = 0; n < partials_.size(); ++n) {
            const double weight = fromDecibels(weights_.at(placeOf(n, std::max<size_t>(partials_.size() - 1, 1))));
            double turns = 0;
            for (size_t i = 0; i < length; ++i) {
                samples[i] += static_cast<float>(weight * std::sin(2 * kPi * turns));
                turns += partials_[n] * pitches[i] / kSampleRate;
            }
        }
        return samples;
    }

private:
    Melody melody_;
    std::vector<double> partials_;
    Contour weights_;
};

// A moving band of noise: air, water, cloth and clicks.
class Noise {
public:
    explicit Noise(Settings& settings)
        : band_(settings.contour("band", kHertz)), sharpness_(settings.number("sharp", kSharpness, "1")) {}

    Samples operator()(size_t length, double transpose, Random& random) const {
        Samples samples(length);
        Filter first, second;
        for (size_t i = 0; i < length; ++i) {
            const double centre = transpose * band_.at(placeOf(i, length));
            if (i % kRetuneEvery == 0) {
                first.tune(centre, sharpness_);
                second.tune(centre, sharpness_);
            }
            // A higher band is wider, and would otherwise be louder.
            samples[i] = static_cast<float>(second.band(first.band(random.signedUnit() / std::sqrt(centre))));
        }
        return samples;
    }

private:
    Contour band_;
    double sharpness_;
};

// Vocal folds and breath, heard through the moving resonances of a mouth.
class Throat {
public:
    explicit Throat(Settings& settings)
        : melody_(settings),
          rough_(settings.contour("rough", kFraction, "0.05")),
          growl_(settings.contour("growl", kFraction, "0")),
          breath_(settings.contour("breath", kFraction, "0.05")),
          bright_(settings.contour("bright", kHertz, "4000")),
          thin_(settings.number("thin", kHertz, "100")),
          sharpness_(settings.number("sharp", kSharpness, "6")) {
        for (const char* name : {"f1", "f2", "f3", "f4"}) {
            if (settings.has(name)) formants_.push_back(settings.contour(name, kHertz));
        }
    }

    Samples operator()(size_t length, double transpose, Random& random) const {
        Samples samples = vibrate(melody_.trace(length, transpose), random);
        resonate(samples);
        evenOut(samples);
        return samples;
    }

private:
    static constexpr double kResonance = 7;      // gain at a formant's centre
    static constexpr double kMostJitter = 0.16;  // of a period, at full roughness
    static constexpr double kDrift = 0.012;      // no animal holds a note quite still
    static constexpr double kDriftHertz = 12, kLevelHertz = 14;

    // A sawtooth with its corner rounded over two samples, so that high pitches do not alias.
    static double sawtooth(double phase, double step) {
        const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    // Roughness makes each beat differ from the last; a growl weakens every other one, which sounds the octave below.
    Samples vibrate(const std::vector<double>& pitches, Random& random) const {
        Samples samples(pitches.size());
        Filter drift(kDriftHertz), air(2500);
        double phase = 0.5, haste = 1, strength = 1, wander = 0;
        bool odd = false;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double place = placeOf(i, samples.size());
            if (i % toSamples(1 / kDriftHertz / 2) == 0) wander = kDrift * random.signedUnit();
            const double step = pitches[i] * haste * (1 + drift.low(wander)) / kSampleRate;
            if (phase < 0.5 && phase + step >= 0.5) {  // the wave is at zero here, so it may change without a click
                odd = !odd;
                haste = 1 + kMostJitter * rough_.at(place) * random.signedUnit();
                strength = (1 + rough_.at(place) * random.signedUnit()) * (odd ? 1 - growl_.at(place) : 1);
            }
            phase = std::fmod(phase + step, 1.0);
            const double breath = breath_.at(place);
            const double puff = air.low(random.signedUnit()) * (1 + 3 * phase);
            samples[i] = static_cast<float>((1 - breath) * strength * sawtooth(phase, step) + breath * puff);
        }
        return samples;
    }

    void resonate(Samples& samples) const {
        std::vector<Filter> mouth(formants_.size());
        Filter lips, chest(thin_);
        for (size_t i = 0; i < samples.size(); ++i) {
            if (i % kRetuneEvery == 0) {
                const double place = placeOf(i, samples.size());
                for (size_t n = 0; n < mouth.size(); ++n) mouth[n].tune(formants_[n].at(place), sharpness_);
                lips.tune(bright_.at(place));
            }
            double sample = chest.high(samples[i]);
            for (Filter& formant : mouth) sample += kResonance * formant.band(sample);
            samples[i] = static_cast<float>(lips.low(sample));
        }
    }

    // A harmonic that crosses a formant leaps out. Half of that is life; the rest would override the recipe's shape.
    static void evenOut(Samples& samples) {
        const double mean = std::pow(rootMeanSquare(samples), 2);
        const double follow = 2 * kPi * kLevelHertz / kSampleRate;
        double power = mean;
        for (float& sample : samples) {
            power += follow * (sample * sample - power);
            sample *= static_cast<float>(std::pow(mean / power, 0.25));
        }
    }

    Melody melody_;
    Contour rough_, growl_, breath_, bright_;
    double thin_, sharpness_;
    std::vector<Contour> formants_;
};

// A syllable in a human voice, for giggles and murmurs.
class Syllable {
public:
    explicit Syllable(Settings& settings) : text_(settings.text("text")), speaker_(settings) {}

    Samples operator()(size_t length, double transpose, Random& random) const {
        Speaker transposed = speaker_;
        transposed.pitch.scale(transpose);
        Samples samples = speak(text_, transposed, toSeconds(length), random);
        samples.resize(length);
        return samples;
    }

private:
    std::string text_;
    Speaker speaker_;
};

}  // namespace

Generator readGenerator(const std::string& kind, Settings& settings) {
    if (kind == "tone") return Tone(settings);
    if (kind == "noise") return Noise(settings);
    if (kind == "throat") return Throat(settings);
    if (kind == "say") return Syllable(settings);
    throw std::runtime_error("unknown kind of layer \"" + kind + "\"");
}

}  // namespace bake::sound
