#include "bake/sound/Mastering.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr double kRumble = 60, kSizzle = 10000;  // hertz; what lies outside only strains a small speaker or an ear
constexpr double kSilentStart = -36, kSilentEnd = -48;  // decibels below the peak
constexpr double kFadeIn = 0.002, kFadeOut = 0.012;     // seconds
// Hertz, the centres of the dips that make room for a voice: where its pitch and lowest harmonics lie, and where
// speech's second and third resonances and its hiss lie.
constexpr std::array kBodyCentres{180.0, 360.0}, kPresenceCentres{1400.0, 2800.0};

void soften(Samples& samples) {
    Filter rumble(kRumble), sizzle(kSizzle);
    for (float& sample : samples) sample = static_cast<float>(sizzle.low(rumble.high(sample)));
}

// Two bells an octave apart, each as deep as `decibels`. Together they take about that much from a little under the
// lower centre to a quarter above the upper, and half of it half an octave beyond.
void dip(Samples& samples, std::array<double, 2> centres, double decibels) {
    constexpr double kSharpness = 0.8;
    const double change = fromDecibels(decibels) - 1;
    for (const double centre : centres) {
        Filter bell(centre, kSharpness);
        for (float& sample : samples) sample = static_cast<float>(sample + change * bell.band(sample));
    }
}

// Four echoes that feed one another. A larger `amount` is both a wetter and a longer room.
void addRoom(Samples& samples, double amount) {
    constexpr std::array<size_t, 4> kDelays{1087, 1523, 1951, 2593};
    constexpr double kDullness = 0.45;
    const double decaySeconds = 0.3 + 3 * amount;
    samples.resize(samples.size() + toSamples(decaySeconds));

    std::array<Samples, kDelays.size()> lines;
    std::array<double, kDelays.size()> echoes{}, kept{};
    for (size_t n = 0; n < lines.size(); ++n) {
        lines[n].resize(kDelays[n]);
        kept[n] = fromDecibels(-60 * toSeconds(kDelays[n]) / decaySeconds);
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        double sum = 0;
        for (size_t n = 0; n < lines.size(); ++n) {
            sum += echoes[n] = std::lerp(lines[n][i % kDelays[n]] * kept[n], echoes[n], kDullness);
        }
        for (size_t n = 0; n < lines.size(); ++n) {
            lines[n][i % kDelays[n]] = static_cast<float>(samples[i] + echoes[(n + 1) % lines.size()] - sum / 2);
        }
        samples[i] += static_cast<float>(amount * sum / 2);
    }
}

void trimSilence(Samples& samples) {
    const auto above = [highest = peak(samples)](double decibels) {
        return [floor = highest * fromDecibels(decibels)](float sample) { return std::abs(sample) > floor; };
    };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), above(kSilentEnd)).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, above(kSilentStart)));
    fadeEnds(samples, kFadeIn, kFadeOut);
}

Samples wrapRound(const Samples& samples, double seconds) {
    Samples loop(toSamples(seconds));
    for (size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    return loop;
}

// Rounds off the few peaks that would pass the ceiling, and leaves everything below the knee as it is.
void roundPeaks(Samples& samples) {
    constexpr double kKnee = 0.55, kRoom = kCeiling - kKnee;
    for (float& sample : samples) {
        const double over = std::abs(sample) - kKnee;
        if (over > 0) sample = static_cast<float>(std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample));
    }
}

void requireFit(const Samples& samples, double seconds) {
    if (samples.size() <= toSamples(seconds)) return;
    std::ostringstream reason;
    reason.precision(3);
    reason << "lasts " << toSeconds(samples.size()) << " s but must fit in " << seconds << " s";
    throw std::runtime_error(reason.str());
}

}  // namespace

double loudness(const Samples& samples) {
    constexpr double kPresence = 1700, kPresenceGain = 0.6;  // the ear favours what lies above this by about 4 dB
    constexpr double kBass = 100, kBlockSeconds = 0.05, kGate = -15;
    Filter bass(kBass), presence(kPresence, 0.5);
    Samples heard = samples;
    for (float& sample : heard) {
        const double body = bass.high(sample);
        sample = static_cast<float>(body + kPresenceGain * (body - presence.low(body)));
    }
    const size_t block = toSamples(kBlockSeconds);
    heard.resize(heard.size() + block);
    Samples levels;
    for (size_t start = 0; start + block <= heard.size(); start += block / 2) {
        levels.push_back(static_cast<float>(rootMeanSquare(std::span(heard).subspan(start, block))));
    }
    std::erase_if(levels, [gate = peak(levels) * fromDecibels(kGate)](float level) { return level < gate; });
    return 20 * std::log10(rootMeanSquare(levels));
}

Samples master(Samples samples, const Finish& finish) {
    if (!(rootMeanSquare(samples) > 0)) throw std::runtime_error("is silent");
    if (finish.room > 0) addRoom(samples, finish.room);
    soften(samples);
    // Music that is softer in these bands lets a voice over it be understood.
    if (finish.body != 0) dip(samples, kBodyCentres, finish.body);
    if (finish.presence != 0) dip(samples, kPresenceCentres, finish.presence);
    if (finish.loop) {
        samples = wrapRound(samples, *finish.loop);
    } else {
        trimSilence(samples);
    }
    if (finish.seconds) requireFit(samples, *finish.seconds);
    amplify(samples, fromDecibels(kVoiceLoudness + finish.level - loudness(samples)));
    roundPeaks(samples);
    return samples;
}

}  // namespace bake::sound
