#include "bake/sound/Vocoder.h"

#include <algorithm>
#include <complex>

namespace bake::sound {
namespace {

using Complex = std::complex<float>;

constexpr size_t kSize = 1024;       // samples in one pulse's response
constexpr size_t kLeadIn = 48;       // room for the ripple ahead of a pulse
constexpr double kModelTop = 8000;   // hertz; the voice was modelled up to here
constexpr double kModelEdge = 6800;  // above this its spectrum is held: the model falls away towards its top
// Hertz of the voice as heard. Held, the spectrum carries a hiss's band on to where a speaker's ends; then it fades.
constexpr double kFullBand = 10000, kTop = 13000;
constexpr double kMelWarp = 0.42;
// Sharpens the resonances, which the model's averaging has dulled. Scaling every term past the slope, it spreads each
// term's movement through a line about its mean by as much: spread further or less, the sentences were heard worse.
constexpr float kCrispness = 1.6F;
constexpr double kHissPitch = 400;  // puffs a second where nothing is periodic
constexpr std::array kBandCentres{500.0, 1500.0, 3000.0, 5000.0, 7000.0};

void fourierTransform(std::vector<Complex>& values) {
    static const std::vector<Complex> kTurns = [] {
        std::vector<Complex> turns;
        for (size_t i = 0; i < kSize / 2; ++i) turns.emplace_back(std::polar(1.0, -2 * kPi * double(i) / kSize));
        return turns;
    }();
    for (size_t i = 1, reversed = 0; i < kSize; ++i) {
        size_t bit = kSize / 2;
        for (; reversed & bit; bit /= 2) reversed ^= bit;
        reversed ^= bit;
        if (i < reversed) std::swap(values[i], values[reversed]);
    }
    for (size_t half = 1, stride = kSize / 2; half < kSize; half *= 2, stride /= 2) {
        for (size_t start = 0; start < kSize; start += 2 * half) {
            for (size_t i = 0; i < half; ++i) {
                const Complex odd = values[start + half + i] * kTurns[i * stride];
                values[start + half + i] = values[start + i] - odd;
                values[start + i] += odd;
            }
        }
    }
}

// What stays the same for one frequency of the spectrum through a whole line.
struct Bin {
    std::array<Complex, std::tuple_size_v<decltype(Frame::shape)>> terms;
    double fade;  // of the voice's top
    double past;  // octaves past the model's top, where each frame's spectrum falls as it says
    float pulse;  // what the pulses of the voice keep, beside the gain: see `balance`
    float band;   // fractional index into Frame::voicing
};

float bandOf(double hertz) {
    size_t band = 0;
    while (band + 2 < kBandCentres.size() && hertz > kBandCentres[band + 1]) ++band;
    const double within = (hertz - kBandCentres[band]) / (kBandCentres[band + 1] - kBandCentres[band]);
    return static_cast<float>(double(band) + std::clamp(within, 0.0, 0.999));
}

// The model's frames give the lowest harmonics of the voice some 5 dB more than a speaker's long-term spectrum has,
// so that most of its power lies under 300 Hz, where it carries little of what is said and where the music is
// loudest. The pulses are brought back to a speaker's balance; breath and hiss have no such excess.
double balance(double hertz) {
    constexpr double kLows = -5, kFrom = 200, kTo = 400;  // decibels, below `kFrom`; none from `kTo` on
    return fromDecibels(kLows * std::clamp(std::log2(kTo / std::max(hertz, 1.0)) / std::log2(kTo / kFrom), 0.0, 1.0));
}

// Where `hertz` lies on the warped scale of the mel cepstrum, 0 to pi.
double melAngle(double hertz) {
    const double angle = kPi * hertz / kModelTop;
    return angle + 2 * std::atan2(kMelWarp * std::sin(angle), 1 - kMelWarp * std::cos(angle));
}

std::vector<Bin> layOutBins(double formants) {
    std::vector<Bin> bins(static_cast<size_t>(kTop / kSampleRate * kSize));
    for (size_t i = 0; i < bins.size(); ++i) {
        const double hertz = double(i) * kSampleRate / kSize;
        const double modelled = std::min(hertz / formants, kModelEdge);
        const double mel = melAngle(modelled);
        for (size_t m = 0; m < bins[i].terms.size(); ++m) bins[i].terms[m] = std::polar(1.0, -mel * double(m));
        bins[i].fade = std::clamp((kTop - hertz) / (kTop - kFullBand), 0.0, 1.0);
        bins[i].past = std::log2(std::max(hertz / formants / kModelEdge, 1.0));
        bins[i].pulse = static_cast<float>(balance(hertz));
        bins[i].band = bandOf(modelled);
    }
    return bins;
}

// The mouth's response at each bin: sharpened, but with the energy that the model gave it.
std::vector<Complex> mouthResponse(const Frame& frame, const std::vector<Bin>& bins) {
    std::vector<Complex> response;
    double modelled = 0, sharpened = 0;
    for (const Bin& bin : bins) {
        const Complex slope = frame.shape[0] + frame.shape[1] * bin.terms[1];
        Complex detail;
        for (size_t m = Frame::kResonances; m < frame.shape.size(); ++m) detail += frame.shape[m] * bin.terms[m];
        response.push_back(std::exp(slope + kCrispness * detail));
        modelled += std::exp(2 * (slope + detail).real());
        sharpened += std::norm(response.back());
    }
    // The gain shapes the voice as a whole, after the sharpening has given back the model's energy.
    const auto energy = static_cast<float>(std::sqrt(modelled / sharpened));
    for (size_t i = 0; i < bins.size(); ++i) {
        response[i] *= energy * static_cast<float>(bins[i].fade * fromDecibels(frame.pastTheTop * bins[i].past));
    }
    return response;
}

Samples beat(const Frame& frame, const std::vector<Bin>& bins, double delay, double period, Random& random) {
    std::vector<Complex> breath(kSize), spectrum(kSize);
    for (size_t i = 0; i < std::min(static_cast<size_t>(period), kSize / 2); ++i) {
        breath[kLeadIn + i] = static_cast<float>(std::sqrt(3.0) * random.signedUnit());
    }
    fourierTransform(breath);

    const std::vector<Complex> response = mouthResponse(frame, bins);
    for (size_t i = 1; i < bins.size(); ++i) {
        const auto band = static_cast<size_t>(bins[i].band);
        const float voiced =
            std::clamp(std::lerp(frame.voicing[band], frame.voicing[band + 1], bins[i].band - float(band)), 0.F, 1.F);
        const Complex pulse(std::polar(std::sqrt(period), -2 * kPi * double(i) * (kLeadIn + delay) / kSize));
        // The model's averaging also blurs how periodic a vowel is, which fills its upper formants with breath:
        // a band that is mostly periodic is taken as more so. A hiss, all 0, stays a hiss.
        const float breathy = 1 - std::sqrt(voiced);
        // Conjugated, so that the forward transform serves as the inverse.
        spectrum[i] = std::conj(response[i] * (frame.voice * std::sqrt(1 - breathy * breathy) * bins[i].pulse * pulse +
                                               breathy * breath[i]));
    }
    fourierTransform(spectrum);

    Samples samples(kSize);
    std::ranges::transform(spectrum, samples.begin(), [](Complex value) { return value.real() / kSize; });
    fadeEnds(samples, toSeconds(kLeadIn / 2), toSeconds(kSize / 8));
    return samples;
}

}  // namespace

double nepersAt(const Frame& frame, double hertz) {
    const double mel = melAngle(std::min(hertz, kModelEdge));
    double nepers = 0;
    for (size_t m = 0; m < frame.shape.size(); ++m) {
        nepers += (m < Frame::kResonances ? 1 : kCrispness) * frame.shape[m] * std::cos(mel * double(m));
    }
    return nepers;
}

decltype(Frame::shape) shapeFor(const std::function<double(double hertz)>& nepers) {
    // The mel angle is read back as hertz by the opposite warp.
    constexpr int kSteps = 512;
    decltype(Frame::shape) shape{};
    for (int step = 0; step < kSteps; ++step) {
        const double mel = kPi * (step + 0.5) / kSteps;
        const double angle = mel - 2 * std::atan2(kMelWarp * std::sin(mel), 1 + kMelWarp * std::cos(mel));
        const double value = nepers(angle / kPi * kModelTop);
        for (size_t m = 0; m < shape.size(); ++m) {
            shape[m] += static_cast<float>((m == 0 ? 1 : 2) * value * std::cos(mel * double(m)) / kSteps);
        }
    }
    // The voicing sharpens what lies above the slope; this undoes it.
    for (size_t m = Frame::kResonances; m < shape.size(); ++m) shape[m] /= kCrispness;
    return shape;
}

Frame frameAt(const std::vector<Frame>& frames, double index) {
    index = std::clamp(index, 0.0, double(frames.size() - 1));
    Frame frame = frames[static_cast<size_t>(index)];
    const Frame& next = frames[static_cast<size_t>(std::ceil(index))];
    const auto part = static_cast<float>(index - std::floor(index));
    const auto blend = [&](float from, float to) { return std::lerp(from, to, part); };
    std::ranges::transform(frame.shape, next.shape, frame.shape.begin(), blend);
    std::ranges::transform(frame.voicing, next.voicing, frame.voicing.begin(), blend);
    frame.voice = blend(frame.voice, next.voice);
    frame.pastTheTop = blend(frame.pastTheTop, next.pastTheTop);
    // A pitch of 0 means none: gliding towards it would make the voice creak on its way into a hiss.
    const bool bothVoiced = frame.pitch > 0 && next.pitch > 0;
    frame.pitch = bothVoiced ? std::lerp(frame.pitch, next.pitch, double(part)) : std::max(frame.pitch, next.pitch);
    return frame;
}

Samples vocode(const std::vector<Frame>& frames, double formants, Random& random) {
    const std::vector<Bin> bins = layOutBins(formants);
    const double samplesPerFrame = Frame::kSeconds * kSampleRate;
    Samples speech;
    for (double at = 0; at < double(frames.size()) * samplesPerFrame;) {
        const Frame frame = frameAt(frames, at / samplesPerFrame);
        const double period = kSampleRate / (frame.voicing[0] > 0 ? frame.pitch : kHissPitch);
        mixInto(speech, beat(frame, bins, at - std::floor(at), period, random), static_cast<size_t>(at));
        at += period;
    }
    return speech;
}

}  // namespace bake::sound
