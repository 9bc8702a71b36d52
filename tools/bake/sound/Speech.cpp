#include "bake/sound/Speech.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <utility>

#include "bake/sound/Phones.h"
#include "bake/sound/Vocoder.h"

namespace bake::sound {
namespace {

// A level in decibels as the frames keep it, in nepers.
double toNepers(double decibels) {
    return std::log(fromDecibels(decibels));
}

constexpr double kMostHurry = 1.6;
constexpr double kModelPitch = 172;                       // hertz; the middle of the voice that the frames come from
constexpr double kAccentStretch = 1.15;                   // an accented vowel is held a little longer
constexpr double kAccentRise = 0.13, kAccentFall = 0.16;  // seconds
constexpr double kAccentPlace = 0.3;                      // how far into its vowel an accent peaks
constexpr double kOnset = 0.015, kRelease = 0.03;         // seconds kept of the silence around the text
constexpr double kRingOut = 0.015;                        // seconds that the last pulse rings on
constexpr double kCutShort = 0.07;  // seconds over which a text fades when its last phone is left out
constexpr int kSmoothingPasses = 8;
constexpr double kCryHeld = 1.5;             // how much longer the vowel of a cry is held
constexpr double kLeastPauseAfterCry = 0.1;  // seconds

// Of the silence around the text, keeps just the way into the first phone and out of the last, if that is spoken.
void shortenOuterPauses(std::vector<Phone>& phones) {
    if (phones.size() < 3) throw std::runtime_error("there is nothing to say");
    const auto keep = [](Phone& pause, const Phone& neighbour, double seconds) {
        pause.seconds = neighbour.seconds == 0.0 ? 0 : seconds;
        return std::min(std::ssize(pause.frames), static_cast<ptrdiff_t>(seconds / Frame::kSeconds));
    };
    std::vector<Frame>& before = phones.front().frames;
    before.erase(before.begin(), before.end() - keep(phones.front(), phones[1], kOnset));
    std::vector<Frame>& after = phones.back().frames;
    after.erase(after.begin() + keep(phones.back(), phones.end()[-2], kRelease), after.end());
}

double lengthOf(const Phone& phone, double pace) {
    const double natural = double(phone.frames.size()) * Frame::kSeconds * (phone.accented ? kAccentStretch : 1);
    return phone.seconds.value_or(natural / pace);
}

double hurryToFit(const std::vector<Phone>& phones, double pace, double seconds) {
    double total = 0;
    for (const Phone& phone : phones) total += lengthOf(phone, pace);
    return std::clamp(total / std::max(seconds - kRingOut, kRingOut), 1.0, kMostHurry);
}

// The model lets the voice run on into the consonants around a vowel, so that a stop's puff of breath and the start
// of a hiss are voiced: "two" is heard as "do". The folds are still through these.
void silenceTheFolds(std::vector<Phone>& phones) {
    for (Phone& phone : phones) {
        if (!isVoiceless(phone.name)) continue;
        for (Frame& frame : phone.frames) {
            frame.pitch = 0;
            frame.voicing = {};
        }
    }
}

// Resamples the frames to a greater count; returns how many were added.
size_t stretch(std::vector<Frame>& frames, size_t count) {
    if (count <= frames.size()) return 0;
    std::vector<Frame> longer;
    for (size_t k = 0; k < count; ++k) {
        longer.push_back(frameAt(frames, double(k * (frames.size() - 1)) / double(count - 1)));
    }
    const size_t added = count - frames.size();
    frames = std::move(longer);
    return added;
}

// A cry that is a phrase of its own, "Ow!" or "Ooh, ooh!", is drawn out: its vowel is held longer, and the pause after
// it gives up as much as it can while still parting the cry from what follows, so that the line grows little. A word
// alone at the end of a line is said plainly.
void holdCries(std::vector<Phone>& phones) {
    for (size_t i = 0; i < phones.size(); ++i) {
        if (!phones[i].accented || phones[i].seconds) continue;
        size_t before = i, after = i;
        while (before > 0 && !phones[before].isPause()) --before;
        while (after + 1 < phones.size() && !phones[after].isPause()) ++after;
        if (!phones[before].isPause() || !phones[after].isPause() || after + 1 == phones.size()) continue;
        const auto phrase = std::span(phones).subspan(before + 1, after - before - 1);
        const auto isOtherVowel = [&](const Phone& phone) { return &phone != &phones[i] && isVowel(phone.name); };
        if (std::ranges::any_of(phrase, isOtherVowel)) continue;

        std::vector<Frame>& frames = phones[i].frames;
        const size_t added = stretch(frames, static_cast<size_t>(double(frames.size()) * kCryHeld));
        std::vector<Frame>& pause = phones[after].frames;
        const auto least = static_cast<size_t>(kLeastPauseAfterCry / Frame::kSeconds);
        if (pause.size() > least) pause.resize(std::max(least, pause.size() - std::min(added, pause.size())));
    }
}

// A close vowel said out of silence starts on its target, with no consonant to come from. The model's frames drift in
// from the middle of the mouth, and that approach is heard as a glide: "ooh" begins as "you". Only the shape of the
// mouth is held; the level and the tilt of the voice still rise as it starts.
void startCloseVowelsOnTarget(std::vector<Phone>& phones) {
    for (size_t i = 1; i < phones.size(); ++i) {
        std::vector<Frame>& frames = phones[i].frames;
        if (!phones[i - 1].isPause() || !isClose(phones[i].name) || frames.size() < 3) continue;
        const Frame& target = frames[frames.size() / 2];
        for (size_t k = 0; k < frames.size() / 2; ++k) {
            std::copy(target.shape.begin() + Frame::kResonances, target.shape.end(),
                      frames[k].shape.begin() + Frame::kResonances);
        }
    }
}

// The model begins the first vowel of a phrase breathy and weak, as it averages the tokens that come out of silence,
// many of them with a breath and a slow rise. The first half of our "I" was half breath in every band and 10 dB under
// its end, and the ee of "B" a third breath for 90 ms: heard as an h before the vowel, "hi" and "he". Said alone, a
// vowel is voiced from its first pulse, and near its full strength within a few of them. So the first vowel of a
// phrase is as periodic throughout as the model has it where it is most so, and rises over its first moments to no
// less than a little under its loudest.
void voiceFirstVowelsFully(std::vector<Phone>& phones) {
    constexpr double kRise = 0.03;  // seconds
    // Nepers under the vowel's loudest, at its first pulse and once it has risen.
    const auto kUnderAtStart = static_cast<float>(toNepers(20));
    const auto kUnder = static_cast<float>(toNepers(3));
    bool afterPause = true;
    for (Phone& phone : phones) {
        afterPause = afterPause || phone.isPause();
        if (!afterPause || !isVowel(phone.name) || phone.seconds == 0.0) continue;
        afterPause = false;
        decltype(Frame::voicing) most{};
        float loudest = std::numeric_limits<float>::lowest();
        for (const Frame& frame : phone.frames) {
            std::ranges::transform(most, frame.voicing, most.begin(), [](float a, float b) { return std::max(a, b); });
            loudest = std::max(loudest, frame.shape[0]);
        }
        for (size_t i = 0; i < phone.frames.size(); ++i) {
            Frame& frame = phone.frames[i];
            if (frame.pitch > 0) frame.voicing = most;
            const auto risen = static_cast<float>(std::min(1.0, double(i) * Frame::kSeconds / kRise));
            frame.shape[0] = std::max(frame.shape[0], loudest - std::lerp(kUnderAtStart, kUnder, risen));
        }
    }
}

// A vowel that is all that is heard of its phrase, as a letter's sound is, and neither close nor gliding.
bool isOpenVowelSaidAlone(const std::vector<Phone>& phones, size_t phone) {
    const std::string& name = phones[phone].name;
    if (phone == 0 || !phones[phone - 1].isPause() || !isVowel(name) || isClose(name) || isGliding(name)) return false;
    for (size_t i = phone + 1; i < phones.size() && !phones[i].isPause(); ++i) {
        if (phones[i].seconds != 0.0) return false;
    }
    return true;
}

// An open vowel said alone starts at its full voice: the folds are set to beat before the breath comes, and the voice
// swells from silence over a few tens of milliseconds (swellFromSilence). The model's frames rise into it over 50 to
// 100 ms, weak and half breath, as after a soft h, which over a little music is heard as a consonant: "uh" as "puh",
// "o" as "go". So up to its loudest moment near the start, the vowel is that moment. A close vowel starts on its
// target by startCloseVowelsOnTarget, and a gliding one is already moving from its first part.
void startVowelsSaidAloneAtFullVoice(std::vector<Phone>& phones) {
    const auto powerOf = [](const Frame& frame) {
        constexpr double kLowest = 200, kHighest = 4000, kStep = 100;  // hertz
        double power = 0;
        for (double hertz = kLowest; hertz <= kHighest; hertz += kStep) power += std::exp(2 * nepersAt(frame, hertz));
        return power * frame.voicing[0];
    };
    for (size_t i = 0; i < phones.size(); ++i) {
        std::vector<Frame>& frames = phones[i].frames;
        if (!isOpenVowelSaidAlone(phones, i) || frames.size() < 3) continue;
        size_t loudest = 0;
        for (size_t k = 1; k <= frames.size() / 3; ++k) {
            if (powerOf(frames[k]) > powerOf(frames[loudest])) loudest = k;
        }
        for (size_t k = 0; k < loudest; ++k) {
            const double pitch = frames[k].pitch;
            frames[k] = frames[loudest];
            if (pitch > 0) frames[k].pitch = pitch;
        }
    }
}

// A voiced fricative is two sounds at once: the folds' voice, which carries the low resonances, and the hiss of the
// narrow gap, which fills the top. The model blurs them into one buzz, periodic in every band, which is heard as a
// hum or a vowel: "v" as "oo". So above the two lowest bands (some 2 kHz) these are all hiss, and the folds beat more
// weakly than in a vowel, since the gap holds back the air that drives them. Where the model lets the voice lapse in
// a long one, as a letter's sound is held, it is heard as the voiceless hiss: below, the folds beat throughout.
void splitVoicedFricatives(std::vector<Phone>& phones) {
    constexpr int kVoicedBands = 2;    // to 1.5 kHz, fading into the hiss by 3 kHz
    constexpr float kHeldBack = 0.5F;  // -6 dB
    for (Phone& phone : phones) {
        if (!isVoicedFricative(phone.name)) continue;
        for (Frame& frame : phone.frames) {
            std::fill(frame.voicing.begin(), frame.voicing.begin() + kVoicedBands, 1.F);
            std::fill(frame.voicing.begin() + kVoicedBands, frame.voicing.end(), 0.F);
            frame.voice = kHeldBack;
        }
    }
}

// Whether the text holds the phone for at least this many seconds, as a letter's sound is held.
bool heldFor(const Phone& phone, double seconds) {
    return phone.seconds && *phone.seconds >= seconds;
}

// Raises a frame's spectrum within `band` (a shape of 0 to 1) by `nepers`, where the frame lacks them.
void lift(Frame& frame, double nepers, const decltype(Frame::shape)& band) {
    if (nepers <= 0) return;
    for (size_t m = 0; m < frame.shape.size(); ++m) frame.shape[m] += static_cast<float>(nepers) * band[m];
}

// Held as a letter's sound, a voiced fricative keeps the model's spectrum for it, which has almost nothing of the voice
// below the hiss: the lowest harmonics of our z lay some 45 dB under its hiss, so that the folds' beat went unheard
// and it was an s. In a spoken z the folds beat behind a mouth all but closed, which passes the lowest harmonics and
// little else: a bar at the fundamental as strong as the whole of the hiss, and next to nothing between the two. So in
// a long one the voice's lowest band is raised to stand that far over the hiss's peak, in each frame as much as that
// frame lacks. (Raised up to 1 kHz, it was a buzz of harmonics that was heard as a v, and its fundamental still lay
// 15 dB under the hiss.)
void keepTheVoiceOfHeldFricatives(std::vector<Phone>& phones) {
    constexpr double kHeld = 0.2;                                          // seconds
    constexpr double kVoiceHertz = 200, kHissFrom = 3000, kHissTo = 7500;  // where each is measured
    constexpr double kHissStep = 250;                                      // hertz
    // Decibels over the hiss's peak, in the spectrum: a harmonic is a narrow line, the hiss a band some 4 kHz wide.
    constexpr double kOverTheHiss = 24;
    static const auto kVoiceBand = shapeFor([](double hertz) {
        constexpr double kFull = 300, kNone = 600;  // hertz
        return std::clamp(std::log2(kNone / std::max(hertz, 1.0)) / std::log2(kNone / kFull), 0.0, 1.0);
    });
    for (Phone& phone : phones) {
        if (!isVoicedFricative(phone.name) || !heldFor(phone, kHeld)) continue;
        for (Frame& frame : phone.frames) {
            double hiss = std::numeric_limits<double>::lowest();
            for (double hertz = kHissFrom; hertz <= kHissTo; hertz += kHissStep) {
                hiss = std::max(hiss, nepersAt(frame, hertz));
            }
            lift(frame, hiss + toNepers(kOverTheHiss) - nepersAt(frame, kVoiceHertz), kVoiceBand);
        }
    }
}

// Held as a letter's sound, an m is the hum of the voice through the nose with the lips closed, and the model gives it
// next to nothing above its lowest resonance: every harmonic from 500 Hz up lay some 45 dB under the fundamental. Over
// the music that is all hidden, and what is left, a hum under the music's own sound, was heard as n or l in all but
// one hearing in eighteen. So in a long one the nose's second resonance, near 1 kHz, is raised to 15 dB under the
// murmur, in each frame as much as that frame lacks.
void keepTheMurmurOfAHeldM(std::vector<Phone>& phones) {
    constexpr double kHeld = 0.3;                                  // seconds
    constexpr double kMurmurHertz = 250, kFrom = 800, kTo = 1300;  // model hertz
    constexpr double kUnder = -15;                                 // decibels
    static const double kAtHertz = std::sqrt(kFrom * kTo);
    static const auto kBand = shapeFor([](double hertz) {
        const double octaves = std::abs(std::log2(std::max(hertz, 1.0) / kAtHertz)), half = std::log2(kTo / kFrom) / 2;
        return std::clamp(1.5 - octaves / half, 0.0, 1.0);
    });
    for (Phone& phone : phones) {
        if (phone.name != "m" || !heldFor(phone, kHeld)) continue;
        for (Frame& frame : phone.frames) {
            lift(frame, nepersAt(frame, kMurmurHertz) + toNepers(kUnder) - nepersAt(frame, kAtHertz), kBand);
        }
    }
}

// A vowel is cut short before a voiceless consonant that closes its syllable, and a nasal or liquid between them more
// so: the folds part early for the consonant, so that the voice stops at its closure. This clipping is how a listener
// tells "ant" from "and" and "duck" from "dug"; held at full length, the voiced stretch is heard as the voiced stop.
// A consonant that begins the next word opens a syllable of its own, and leaves the vowel before it whole: clipped,
// the "the" of "the soap" is all but gone.
void clipBeforeVoiceless(std::vector<Phone>& phones, double pace) {
    constexpr double kVowelClipped = 0.75, kSonorantClipped = 0.5;
    for (size_t i = 0; i < phones.size(); ++i) {
        if (!isVowel(phones[i].name)) continue;
        size_t after = i + 1;
        while (after < phones.size() && !phones[after].startsWord && isNasalOrLiquid(phones[after].name)) ++after;
        // An h begins a syllable; it never closes one.
        if (after == phones.size() || phones[after].startsWord || !isVoiceless(phones[after].name) ||
            phones[after].name == "hh") {
            continue;
        }
        for (size_t k = i; k < after; ++k) {
            if (phones[k].seconds) continue;
            phones[k].seconds = lengthOf(phones[k], pace) * (k == i ? kVowelClipped : kSonorantClipped);
        }
    }
}

// A voiceless hiss after a voiced sound starts at once: the folds part as the narrowing forms. The model blends the
// sound before into the first half of the hiss, so that it starts as that sound's spectrum breathed, its F1 nearly as
// loud as in the vowel, which is heard as a voice or a vowel running on: "ess" as "and" or "it's". So up to its middle,
// the hiss has its own shape.
void hissFromTheStart(std::vector<Phone>& phones) {
    for (size_t i = 1; i < phones.size(); ++i) {
        std::vector<Frame>& frames = phones[i].frames;
        const Phone& before = phones[i - 1];
        const bool voicedBefore = !before.isPause() && before.seconds != 0.0 && !isVoiceless(before.name);
        if (!voicedBefore || !isHiss(phones[i].name) || frames.size() < 3) continue;
        const Frame& target = frames[frames.size() / 2];
        for (size_t k = 0; k < frames.size() / 2; ++k) frames[k].shape = target.shape;
    }
}

// An f or a th is breathed through a gap too wide to whistle: its hiss is weak and flat from some 1.5 kHz to the top,
// with no peak. The model gives both the shape of an s, a band from some 5 kHz up with a sharp foot, which is heard as
// one: "four" as "sure", "fix" as "fits". So each frame of them is flat above 1.5 kHz, at the frame's own level there
// as the model has it on average, and falls away below. Past the model's top it runs on flat, where the band of an s
// falls away: a real f is as strong at 10 kHz as at 2.
void flattenSoftHisses(std::vector<Phone>& phones) {
    constexpr double kFlatFrom = 1500, kTop = 8000, kStep = 250;  // model hertz
    constexpr double kFallBelow = -12;                            // decibels an octave
    static const auto kFall = shapeFor(
        [](double hertz) { return toNepers(kFallBelow * std::max(0.0, std::log2(kFlatFrom / std::max(hertz, 1.0)))); });
    for (Phone& phone : phones) {
        if (phone.name != "f" && phone.name != "th") continue;
        for (Frame& frame : phone.frames) {
            double level = 0;
            int steps = 0;
            for (double hertz = kFlatFrom; hertz <= kTop; hertz += kStep, ++steps) level += nepersAt(frame, hertz);
            frame.shape = kFall;
            frame.shape[0] += static_cast<float>(level / steps);
            frame.pastTheTop = 0;
        }
    }
}

// A voiced fricative that begins a phrase begins as a hiss: the air flows through the narrow gap before the folds
// have closed to beat, and the voice joins it about halfway through. Voiced from its first moment, it is heard as the
// weak murmur of a "the". The folds close as fast in a long one, held as a letter's sound is: hissing for half of
// that, a z is heard as an s.
void startVoicedFricativesAsHiss(std::vector<Phone>& phones, double pace) {
    constexpr double kVoiceless = 0.5;     // of its length
    constexpr double kLongestHiss = 0.05;  // seconds
    bool afterPause = true;
    for (Phone& phone : phones) {
        if (phone.isPause() || phone.seconds == 0.0) {
            afterPause = afterPause || phone.isPause();
            continue;
        }
        if (std::exchange(afterPause, false) && isVoicedFricative(phone.name)) {
            const double part = std::min(kVoiceless, kLongestHiss / lengthOf(phone, pace));
            const auto voiceless = static_cast<size_t>(std::lround(double(phone.frames.size()) * part));
            for (size_t i = 0; i < voiceless; ++i) {
                Frame& hiss = phone.frames[i];
                hiss.voicing = {};
                hiss.pitch = 0;
            }
        }
    }
}

// Gives the hisses and pauses the pitch of the voice around them, and evens out its steps.
void joinPitches(std::vector<Frame>& frames) {
    const auto firstVoiced = std::ranges::find_if(frames, [](const Frame& frame) { return frame.pitch > 0; });
    double held = firstVoiced == frames.end() ? kModelPitch : firstVoiced->pitch;
    for (Frame& frame : frames) held = frame.pitch = frame.pitch > 0 ? frame.pitch : held;
    for (int pass = 0; pass < kSmoothingPasses; ++pass) {
        for (size_t i = 1; i + 1 < frames.size(); ++i) {
            frames[i].pitch = (frames[i - 1].pitch + frames[i].pitch + frames[i + 1].pitch) / 3;
        }
    }
}

// Where one phone lies among the frames of a delivery.
struct Span {
    size_t first = 0, count = 0;
};

struct Delivery {
    std::vector<Frame> frames;
    std::vector<double> accents;  // seconds
    std::vector<Span> phones;     // one for each phone, in order
};

Delivery retime(const std::vector<Phone>& phones, double pace, double hurry) {
    Delivery delivery;
    double start = 0;
    for (const Phone& phone : phones) {
        const double length = lengthOf(phone, pace) / hurry;
        if (phone.accented) delivery.accents.push_back(start + kAccentPlace * length);
        delivery.phones.push_back({delivery.frames.size(), 0});
        for (double now; (now = double(delivery.frames.size()) * Frame::kSeconds) < start + length;) {
            Frame frame = frameAt(phone.frames, (now - start) / length * double(phone.frames.size()));
            frame.shape[0] += static_cast<float>(toNepers(phone.decibels));
            delivery.frames.push_back(frame);
        }
        delivery.phones.back().count = delivery.frames.size() - delivery.phones.back().first;
        start += length;
    }
    return delivery;
}

// How long a vowel said alone takes to swell from silence to its full voice, as a real voice does.
constexpr double kSwell = 0.04;  // seconds

void swellFromSilence(Delivery& delivery, const std::vector<Phone>& phones) {
    const auto count = static_cast<size_t>(kSwell / Frame::kSeconds);
    for (size_t i = 0; i < phones.size(); ++i) {
        if (!isOpenVowelSaidAlone(phones, i)) continue;
        const Span& vowel = delivery.phones[i];
        for (size_t k = 0; k < std::min(count, vowel.count); ++k) {
            const double gain = std::pow(std::sin((double(k) + 0.5) / double(count) * std::numbers::pi / 2), 2);
            delivery.frames[vowel.first + k].shape[0] += static_cast<float>(std::log(gain));
        }
    }
}

void intone(Delivery& delivery, const Speaker& speaker) {
    const auto count = double(delivery.frames.size());
    for (size_t i = 0; i < delivery.frames.size(); ++i) {
        double lift = 0;
        for (const double accent : delivery.accents) {
            const double after = double(i) * Frame::kSeconds - accent;
            lift = std::max(lift, std::exp(-std::pow(after / (after < 0 ? kAccentRise : kAccentFall), 2)));
        }
        delivery.frames[i].pitch *=
            speaker.pitch.at(double(i) / count) / kModelPitch * fromSemitones(speaker.lilt * lift);
    }
}

// How the mouth closes and opens again on a stop, and breathes an h.
//
// The model's frames average each stop over many tokens and smooth it across 5 ms frames: the release is smeared into
// a mumble, the closure of a voiceless stop fills with murmur, and the breath before the voice of p t k is often cut
// short. Here a voiceless stop closes to silence, opens with a burst whose spectrum tells where the mouth was closed,
// and breathes for as long as a listener expects before the voice starts; a voiced stop keeps the hum of the model's
// closure, but not its hiss, and bursts just before its voice. The model's own frames still give the breath its shape.

// Seconds from the release to the voice: the breath of p t k is longest before a stressed vowel ("pie"), short before
// an unstressed one ("dropper"), and all but gone after an s, which has already parted the folds ("stuck").
constexpr double kAspirated = 0.045, kLightlyAspirated = 0.025, kAfterHiss = 0.01;
constexpr double kVoiceOnset = 0.01;       // from a voiced stop's burst to its voice
constexpr double kShortestClosure = 0.03;  // inside a word; at the start the closure is only silence, which is trimmed
constexpr float kClosure = -5;             // nepers under the next sound: a closed mouth gives next to nothing
constexpr double kBreath = -4;             // decibels: an h, under the vowel whose shape it has
// Model hertz between which the back of the tongue's burst takes the next vowel's strongest peak: its F2 or F3.
constexpr double kBackBurstLowest = 1200, kBackBurstHighest = 3000, kBackBurstStep = 50;
// A stop that opens a phrase straight into a vowel of at most this many seconds, as in a letter's sound or a "Cut!"
// whose vowel its t clips: the back of the tongue's burst is then louder by this many decibels. At the level it has
// inside a word, under the music the k of C and K was heard as a p; louder before a glide or a breath, it cost
// "kangaroo" and "quail" and Q's name.
constexpr double kShortVowel = 0.1, kBackBurstAlone = 14;

// A burst, to be mixed into the voiced speech.
struct Burst {
    size_t frame;
    Place place;
    bool voiced;
    double peak;         // model hertz: where the back of the tongue's burst is strongest
    Span reference;      // the vowel whose loudness it is set against
    bool alone = false;  // the back of the tongue's, opening a phrase into a short vowel
};

class Articulation {
public:
    Articulation(Delivery& delivery, const std::vector<Phone>& phones) : delivery_(delivery), phones_(phones) {}

    // Gives the bursts that the stops' releases make.
    std::vector<Burst> articulate() {
        for (size_t i = 0; i < phones_.size(); ++i) {
            if (span(i).count == 0) continue;
            if (phones_[i].name == "hh") breathe(i);
            if (isStopOrAffricate(phones_[i].name)) articulate(i, *phoneClass(phones_[i].name));
        }
        return std::move(bursts_);
    }

private:
    const Span& span(size_t phone) const { return delivery_.phones[phone]; }
    Frame& frame(size_t phone, size_t index) { return delivery_.frames[span(phone).first + index]; }

    // The nearest phone that is heard, one way or the other; none across a pause.
    std::optional<size_t> neighbour(size_t phone, ptrdiff_t step) const {
        for (auto i = static_cast<ptrdiff_t>(phone) + step; i >= 0 && i < std::ssize(phones_); i += step) {
            if (phones_[size_t(i)].isPause()) return std::nullopt;
            if (span(size_t(i)).count > 0) return size_t(i);
        }
        return std::nullopt;
    }

    // The mouth of a phone once it is formed, a little way in from where the model blends it with what went before.
    Frame shapeOf(size_t phone) const {
        return delivery_.frames[span(phone).first + std::min<size_t>(2, span(phone).count - 1)];
    }

    bool stressedFrom(size_t phone) const {
        for (size_t i = phone; i < phones_.size() && !phones_[i].isPause(); ++i) {
            if (isVowel(phones_[i].name)) return phones_[i].stressed;
        }
        return false;
    }

    // Where the model opens the mouth: its steepest rise in level.
    size_t modelRelease(size_t phone) {
        size_t release = 0;
        float steepest = std::numeric_limits<float>::lowest();
        for (size_t i = 1; i < span(phone).count; ++i) {
            const float rise = frame(phone, i).shape[0] - frame(phone, i - 1).shape[0];
            if (rise > steepest) steepest = rise, release = i;
        }
        return release;
    }

    // An h is the next sound's mouth, breathed. Breath at the open folds is a far flatter source than the voice's
    // pulses, and they let F1 out into the lungs: through the same mouth, breath has a weak F1 and keeps the upper
    // resonances. An h held alone, as the letter's sound, keeps more of its F1. Nothing before it tells it from the
    // breath that follows the release of a p, and over the music, with its F1 as weak as within a word, the H of the
    // letters was heard as a p in every hearing but one in six. (The h of "Help!" is best left as it is.)
    static decltype(Frame::shape) breathing(double lows) {
        return shapeFor([lows](double hertz) {
            constexpr double kFrom = 500, kTo = 2000, kHighs = 3, kTop = 5000;
            const double decibels = hertz < kTo
                                        ? lows * std::clamp(std::log2(kTo / hertz) / std::log2(kTo / kFrom), 0.0, 1.0)
                                        : kHighs * std::clamp(std::log2(hertz / kTo) / std::log2(kTop / kTo), 0.0, 1.0);
            return toNepers(decibels + kBreath);
        });
    }

    void breathe(size_t phone) {
        constexpr double kLows = -18, kLowsHeld = -9;  // decibels, under 500 Hz
        constexpr double kHeld = 0.15;                 // seconds
        static const auto kBreathing = breathing(kLows), kHeldBreath = breathing(kLowsHeld);
        const bool heldAlone = !neighbour(phone, -1) && heldFor(phones_[phone], kHeld);
        const std::optional<size_t> next = neighbour(phone, 1);
        if (!next || !isOpen(phones_[*next].name)) return;
        const Frame mouth = shapeOf(*next);
        // The mouth carries the next sound's gain; the breath has its own.
        const auto gain = static_cast<float>(toNepers(phones_[phone].decibels - phones_[*next].decibels));
        for (size_t i = 0; i < span(phone).count; ++i) {
            Frame& breath = frame(phone, i);
            std::ranges::transform(mouth.shape, heldAlone ? kHeldBreath : kBreathing, breath.shape.begin(),
                                   std::plus<>());
            breath.shape[0] += gain;
            breath.voicing = {};
            breath.pitch = 0;
        }
    }

    // Where the release falls, in frames from the stop's start.
    size_t releaseOf(size_t phone, const PhoneClass& stop, std::optional<size_t> before, std::optional<size_t> next) {
        const size_t count = span(phone).count;
        // ch and jh open into a hiss of their own, which is left as the model has it.
        if (stop.manner == Manner::kAffricate || !next || !isOpen(phones_[*next].name)) return modelRelease(phone);
        const double breath = stop.voiced                              ? kVoiceOnset
                              : before && phones_[*before].name == "s" ? kAfterHiss
                              : stressedFrom(*next)                    ? kAspirated
                                                                       : kLightlyAspirated;
        const auto last = static_cast<ptrdiff_t>(count) - 1;
        const ptrdiff_t shortest = before ? std::lround(kShortestClosure / Frame::kSeconds) : 1;
        return static_cast<size_t>(std::clamp(static_cast<ptrdiff_t>(count) - std::lround(breath / Frame::kSeconds),
                                              std::min(shortest, last), last));
    }

    // A voiceless closure is silence. The model's closure frames keep a hum below 300 Hz some 25 dB under the vowel,
    // which a listener takes for the voice bar of a voiced stop: so the whole spectrum, not only its level, is put out.
    static void close(Frame& closed, const Frame& mouth) {
        const float level = std::min(closed.shape[0], mouth.shape[0] + kClosure);
        closed.shape = {};
        closed.shape[0] = level;
        closed.voicing = {};
        closed.pitch = 0;
    }

    // The folds part as the mouth closes for p, t, k or ch, so the voice before it stops at once, at its full
    // strength. The model lets it die away over tens of milliseconds, a hum with the upper resonances gone, which is
    // the voice bar of b, d or g: "duck" is heard as "dug". So the voice is held as it was before it faded, up to the
    // closure. (An s before the stop has already stopped it.)
    void stopTheVoice(size_t phone, size_t before) {
        const auto kFaded = static_cast<float>(toNepers(6));  // under the loudest of the sound before
        constexpr double kLongestFade = 0.05;                 // seconds
        const Span& voiced = span(before);
        float loudest = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < voiced.count; ++i) loudest = std::max(loudest, frame(before, i).shape[0]);
        const auto longest = static_cast<size_t>(kLongestFade / Frame::kSeconds);
        size_t start = span(phone).first;
        while (start > voiced.first + 1 && span(phone).first - start < longest) {
            const Frame& fading = delivery_.frames[start - 1];
            if (fading.voicing[0] == 0 || fading.shape[0] > loudest - kFaded) break;
            --start;
        }
        const Frame held = delivery_.frames[start - 1];
        for (size_t i = start; i < span(phone).first; ++i) {
            const double pitch = delivery_.frames[i].pitch;
            delivery_.frames[i] = held;
            delivery_.frames[i].pitch = pitch;
        }
    }

    // After m, n or ng the mouth is already closed and the voice runs on from the nasal, as the model has it; after a
    // voiceless sound the folds are apart, and there is no voice to carry on.
    static bool humsThroughTheClosure(std::string_view before) {
        const PhoneClass* sound = phoneClass(before);
        return sound && sound->voiced && sound->manner != Manner::kNasal;
    }

    // Between voiced sounds, the folds beat on through the closure of a b, d or g: the voice bar, a hum of the lowest
    // harmonics under the sealed mouth, is what tells it from p, t or k there. The model's frames let the voice lapse
    // in the closure and breathe a half-voiced noise from its own, earlier release up to the burst, which is the
    // breath of a voiceless stop: the g of "iguana" was heard as a k. So the closure hums, and the voice that follows
    // the burst is as periodic as the sound it opens into.
    void voiceTheClosure(size_t phone, size_t release, size_t before, size_t next) {
        static const auto kHum = shapeFor([](double hertz) {
            constexpr double kFull = 300, kFall = -36;  // hertz; decibels an octave above it
            return toNepers(kFall * std::max(std::log2(std::max(hertz, 1.0) / kFull), 0.0));
        });
        constexpr double kHumHertz = 200;
        constexpr double kUnder = -25;  // decibels, at the lowest harmonics
        // Set against the loudest of the sounds on either side: where a vowel meets the stop, it is still fading.
        double loudest = std::numeric_limits<double>::lowest();
        for (const size_t beside : {before, next}) {
            for (size_t i = 0; i < span(beside).count; ++i) {
                loudest = std::max(loudest, nepersAt(frame(beside, i), kHumHertz));
            }
        }
        Frame bar;
        bar.shape = kHum;
        bar.shape[0] += static_cast<float>(loudest - nepersAt(bar, kHumHertz) + toNepers(kUnder));
        bar.voicing.fill(1);
        const Frame opening = shapeOf(next);
        for (size_t i = 0; i < span(phone).count; ++i) {
            Frame& moment = frame(phone, i);
            if (i < release) {
                const double pitch = moment.pitch;
                moment = bar;
                moment.pitch = pitch;
            } else {
                moment.voicing = opening.voicing;
            }
        }
    }

    void articulate(size_t phone, const PhoneClass& stop) {
        const std::optional<size_t> before = neighbour(phone, -1), next = neighbour(phone, 1);
        const bool opensIntoVoice = next && isOpen(phones_[*next].name);
        const size_t count = span(phone).count, modelled = modelRelease(phone);
        const size_t release = releaseOf(phone, stop, before, next);
        const Frame mouth = shapeOf(next ? *next : before ? *before : phone);

        if (stop.voiced && opensIntoVoice && before && humsThroughTheClosure(phones_[*before].name)) {
            voiceTheClosure(phone, release, *before, *next);
        } else if (stop.voiced && opensIntoVoice) {
            // Elsewhere the closure hums as the model has it, or is silent; the model lets the noise of its release run
            // on before it.
            for (size_t i = 0; i < release; ++i) {
                Frame& closed = frame(phone, i);
                if (closed.voicing[0] == 0) closed.shape[0] = std::min(closed.shape[0], mouth.shape[0] + kClosure);
            }
        }
        if (!stop.voiced && before && phones_[*before].name != "s") stopTheVoice(phone, *before);
        if (!stop.voiced) {
            // The breath is what the model has from its own release on, spread over the time before the voice.
            const std::vector<Frame> breath(delivery_.frames.begin() + ptrdiff_t(span(phone).first + modelled),
                                            delivery_.frames.begin() + ptrdiff_t(span(phone).first + count));
            for (size_t i = 0; i < count; ++i) {
                Frame& moment = frame(phone, i);
                if (i < release) {
                    close(moment, mouth);
                } else if (opensIntoVoice && stop.manner != Manner::kAffricate) {
                    const double along = double(i - release) / double(count - release);
                    moment = frameAt(breath, along * double(breath.size()));
                }
                moment.voicing = {};
                moment.pitch = 0;
            }
        }

        double peak = 0, strongest = std::numeric_limits<double>::lowest();
        for (double hertz = kBackBurstLowest; hertz <= kBackBurstHighest; hertz += kBackBurstStep) {
            if (const double nepers = nepersAt(mouth, hertz); nepers > strongest) strongest = nepers, peak = hertz;
        }
        const Span reference = span(opensIntoVoice ? *next : before ? *before : phone);
        // A stop that opens its phrase into a short vowel: a letter's sound, or a word whose vowel is clipped.
        const bool alone = !before && next && isVowel(phones_[*next].name) && phones_[*next].seconds &&
                           *phones_[*next].seconds <= kShortVowel;
        bursts_.push_back({span(phone).first + release, stop.place, stop.voiced, peak, reference,
                           alone && stop.place == Place::kTongueBack});
    }

    Delivery& delivery_;
    const std::vector<Phone>& phones_;
    std::vector<Burst> bursts_;
};

// Closing the lips lengthens the mouth, and every resonance falls as they close and rises as they open: that fall and
// rise into and out of m, b and p is much of what tells them from n, d and t, whose tongue leaves the upper
// resonances high. The model's frames average it away, so that "my" is heard as "nine". So the sound beside the lips
// has its resonances lowered, most where it meets them, and less the further from them.
void lowerResonancesAtTheLips(Delivery& delivery, const std::vector<Phone>& phones) {
    constexpr double kAtTheLips = 0.85;  // of each resonance's hertz, where the lips meet the sound beside them
    constexpr double kReach = 0.03;      // seconds over which the resonances return to their own
    const auto reach = static_cast<size_t>(kReach / Frame::kSeconds);
    const auto lower = [&](Frame& frame, double nearness) {
        const double scale = std::pow(kAtTheLips, nearness);
        const Frame original = frame;
        const float level = frame.shape[0];
        frame.shape = shapeFor([&](double hertz) { return nepersAt(original, hertz / scale); });
        frame.shape[0] = level;
    };
    for (size_t i = 0; i < phones.size(); ++i) {
        const PhoneClass* lips = phoneClass(phones[i].name);
        if (!lips || (lips->name != "m" && lips->place != Place::kLips)) continue;
        if (i == 0 || phones[i - 1].isPause() || phones[i - 1].seconds == 0.0) continue;
        for (const ptrdiff_t step : {-1, 1}) {
            const auto beside = static_cast<ptrdiff_t>(i) + step;
            if (beside < 0 || beside >= std::ssize(phones) || !isOpen(phones[size_t(beside)].name)) continue;
            const Span& open = delivery.phones[size_t(beside)];
            const size_t within = std::min(reach, open.count / 2);
            for (size_t k = 0; k < within; ++k) {
                const size_t index = step < 0 ? open.first + open.count - 1 - k : open.first + k;
                lower(delivery.frames[index], 1 - double(k) / double(within));
            }
        }
    }
}

// The noise of a stop's release, shaped by the place that it opens: the lips give a weak spread of low noise; the tip
// of the tongue a high, rising hiss; its blade (ch, jh) one lower down; its back a compact peak near the next vowel's
// second or third resonance, heard twice as the tongue parts from the palate. The narrower the opening, the longer
// the burst: the back of the tongue longest, the lips shortest.
struct BurstSound {
    double hertz;      // of the model's voice; 0 for the next vowel's peak
    double sharpness;  // 0 for a low pass
    double decibels;   // at its start, against the vowel's loudness in the same band
    double decay;      // seconds to fall to a third
};

BurstSound soundOf(Place place) {
    switch (place) {
        case Place::kLips: return {1200, 0, -25, 0.0015};
        case Place::kTongueTip: return {4500, 1.2, -5, 0.0025};
        case Place::kTongueBlade: return {3000, 1.5, -9, 0.0025};
        case Place::kTongueBack: return {0, 4, -9, 0.003};
        case Place::kNone: break;  // only stops have a release, and every stop has its place
    }
    return {};
}

constexpr double kVoicedBurst = -6;  // decibels: less air has built up behind a voiced stop
constexpr double kVoicedBurstLength = 0.6;
constexpr double kSecondBurst = 0.008;  // seconds after the first, for the back of the tongue
constexpr double kSecondBurstDecibels = -6;

// The burst's own band.
class BurstFilter {
public:
    BurstFilter(const BurstSound& sound, double hertz)
        : lowPass_(sound.sharpness == 0), one_(hertz, lowPass_ ? Filter::kFlat : sound.sharpness), two_(one_) {}

    double operator()(double input) { return lowPass_ ? two_.low(one_.low(input)) : two_.band(one_.band(input)); }

private:
    bool lowPass_;
    Filter one_, two_;
};

// At unit loudness in its band.
Samples burstOf(const Burst& burst, const BurstSound& sound, double hertz, Random& random) {
    const double decay = sound.decay * (burst.voiced ? kVoicedBurstLength : 1);
    const bool twice = burst.place == Place::kTongueBack;
    Samples noise(toSamples(5 * decay + (twice ? kSecondBurst : 0)));
    BurstFilter filter(sound, hertz);
    for (float& sample : noise) sample = static_cast<float>(filter(random.signedUnit()));
    amplify(noise, 1 / std::max(rootMeanSquare(noise), 1e-9));
    const double again = fromDecibels(kSecondBurstDecibels);
    for (size_t i = 0; i < noise.size(); ++i) {
        const double seconds = toSeconds(i);
        double envelope = std::pow(3.0, -seconds / decay);
        if (twice && seconds >= kSecondBurst) envelope += again * std::pow(3.0, -(seconds - kSecondBurst) / decay);
        noise[i] *= static_cast<float>(envelope);
    }
    return noise;
}

// Each burst is set against the loudness of the vowel beside it, in the burst's own band.
void addBursts(Samples& speech, const std::vector<Burst>& bursts, double formants, Random& random) {
    constexpr double kReferenceSeconds = 0.06;
    const double samplesPerFrame = Frame::kSeconds * kSampleRate;
    for (const Burst& burst : bursts) {
        const auto from = static_cast<size_t>(double(burst.reference.first) * samplesPerFrame);
        const size_t length = std::min(toSamples(kReferenceSeconds),
                                       static_cast<size_t>(double(burst.reference.count) * samplesPerFrame));
        if (from + length > speech.size()) continue;
        const BurstSound sound = soundOf(burst.place);
        const double hertz = (sound.hertz > 0 ? sound.hertz : burst.peak) * formants;
        BurstFilter filter(sound, hertz);
        Samples band(length);
        for (size_t i = 0; i < length; ++i) band[i] = static_cast<float>(filter(speech[from + i]));
        const double decibels =
            sound.decibels + (burst.voiced ? kVoicedBurst : 0) + (burst.alone ? kBackBurstAlone : 0);
        mixInto(speech, burstOf(burst, sound, hertz, random),
                static_cast<size_t>(double(burst.frame) * samplesPerFrame),
                rootMeanSquare(band) * fromDecibels(decibels));
    }
}

}  // namespace

Speaker::Speaker(Settings& settings)
    : pitch(settings.contour("pitch", {70, 1000})),
      formants(settings.number("formants", {0.6, 1.6}, "1")),
      pace(settings.number("pace", {0.4, 2}, "1")),
      lilt(settings.number("lilt", {-12, 12}, "0")) {}

Samples speak(const std::string& text, const Speaker& speaker, std::optional<double> seconds, Random& random) {
    std::vector<Phone> phones = pronounce(text);
    // The passes over the phones work on the model's frames, before they are timed. Where one reads what another
    // writes, it comes after it, as said here; the others may come in any order.
    shortenOuterPauses(phones);
    // Before Articulation, which takes a sound without voicing for one that has already stopped the voice.
    silenceTheFolds(phones);
    voiceFirstVowelsFully(phones);
    // Before holdCries, which resamples the vowel: the target is one of the model's own frames.
    startCloseVowelsOnTarget(phones);
    startVowelsSaidAloneAtFullVoice(phones);
    // Before clipBeforeVoiceless, which fixes the lengths: a cry is held only while its length is free, and is clipped
    // from its held length.
    holdCries(phones);
    splitVoicedFricatives(phones);
    keepTheVoiceOfHeldFricatives(phones);
    keepTheMurmurOfAHeldM(phones);
    clipBeforeVoiceless(phones, speaker.pace);
    hissFromTheStart(phones);
    // After hissFromTheStart, so that a hiss's first frames are measured in its own shape, not the sound's before it.
    flattenSoftHisses(phones);
    // After clipBeforeVoiceless, whose lengths it reads.
    startVoicedFricativesAsHiss(phones, speaker.pace);
    Delivery delivery = retime(phones, speaker.pace, seconds ? hurryToFit(phones, speaker.pace, *seconds) : 1);
    swellFromSilence(delivery, phones);
    // On the frames as timed, since a stop's closure and breath are measured in seconds. It reads the voicing that the
    // passes above have left, and leaves the pitch of the stops it makes at 0, for joinPitches to fill.
    const std::vector<Burst> bursts = Articulation(delivery, phones).articulate();
    lowerResonancesAtTheLips(delivery, phones);
    joinPitches(delivery.frames);
    // After joinPitches: the speaker's tune is laid over the model's pitch once it runs unbroken.
    intone(delivery, speaker);
    Samples speech = vocode(delivery.frames, speaker.formants, random);
    // Set against the voiced speech beside each burst, so after it is voiced.
    addBursts(speech, bursts, speaker.formants, random);
    if (phones.back().seconds == 0.0) fadeEnds(speech, 0, kCutShort);
    return speech;
}

}  // namespace bake::sound
