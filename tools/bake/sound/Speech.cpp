#include "bake/sound/Speech.h"

#include <algorithm>
#include <ranges>

#include "bake/sound/Vocoder.h"

namespace bake::sound {
namespace {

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

bool isVowel(const std::string& name) {
    static const std::vector<std::string> kVowels = split("aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw");
    return std::ranges::count(kVowels, name.substr(0, 2)) > 0;
}

// The close vowels: approached from the open, middle mouth, each is heard as beginning with a glide, y or w.
bool isClose(const std::string& name) {
    static const std::vector<std::string> kClose = split("ih iy uh uw");
    return std::ranges::count(kClose, name.substr(0, 2)) > 0;
}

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
    static const std::vector<std::string> kVoiceless = split("p t k f th s sh hh ch");
    for (Phone& phone : phones) {
        if (std::ranges::count(kVoiceless, phone.name) == 0) continue;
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
        const auto otherVowel = [&](size_t j) { return j != i && isVowel(phones[j].name); };
        if (std::ranges::any_of(std::views::iota(before + 1, after), otherVowel)) continue;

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
            std::copy(target.shape.begin() + 2, target.shape.end(), frames[k].shape.begin() + 2);
        }
    }
}

// A voiced fricative is two sounds at once: the folds' voice, which carries the low resonances, and the hiss of the
// narrow gap, which fills the top. The model blurs them into one buzz, periodic in every band, which is heard as a
// hum or a vowel: "v" as "oo". So above the two lowest bands (some 2 kHz) these are all hiss, and the folds beat more
// weakly than in a vowel, since the gap holds back the air that drives them.
void splitVoicedFricatives(std::vector<Phone>& phones) {
    static const std::vector<std::string> kVoicedFricatives = split("v dh z zh");
    constexpr int kVoicedBands = 2;    // to 1.5 kHz, fading into the hiss by 3 kHz
    constexpr float kHeldBack = 0.5F;  // -6 dB
    for (Phone& phone : phones) {
        if (std::ranges::count(kVoicedFricatives, phone.name) == 0) continue;
        for (Frame& frame : phone.frames) {
            std::fill(frame.voicing.begin() + kVoicedBands, frame.voicing.end(), 0.F);
            frame.voice = kHeldBack;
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

struct Delivery {
    std::vector<Frame> frames;
    std::vector<double> accents;  // seconds
};

Delivery retime(const std::vector<Phone>& phones, double pace, double hurry) {
    Delivery delivery;
    double start = 0;
    for (const Phone& phone : phones) {
        const double length = lengthOf(phone, pace) / hurry;
        if (phone.accented) delivery.accents.push_back(start + kAccentPlace * length);
        for (double now; (now = double(delivery.frames.size()) * Frame::kSeconds) < start + length;) {
            Frame frame = frameAt(phone.frames, (now - start) / length * double(phone.frames.size()));
            frame.shape[0] += static_cast<float>(std::log(fromDecibels(phone.decibels)));
            delivery.frames.push_back(frame);
        }
        start += length;
    }
    return delivery;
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

}  // namespace

Speaker::Speaker(Settings& settings)
    : pitch(settings.contour("pitch", {70, 1000})),
      formants(settings.number("formants", {0.6, 1.6}, "1")),
      pace(settings.number("pace", {0.4, 2}, "1")),
      lilt(settings.number("lilt", {-12, 12}, "0")) {}

Samples speak(const std::string& text, const Speaker& speaker, std::optional<double> seconds, Random& random) {
    std::vector<Phone> phones = pronounce(text);
    shortenOuterPauses(phones);
    silenceTheFolds(phones);
    startCloseVowelsOnTarget(phones);
    holdCries(phones);
    splitVoicedFricatives(phones);
    Delivery delivery = retime(phones, speaker.pace, seconds ? hurryToFit(phones, speaker.pace, *seconds) : 1);
    joinPitches(delivery.frames);
    intone(delivery, speaker);
    Samples speech = vocode(delivery.frames, speaker.formants, random);
    if (phones.back().seconds == 0.0) fadeEnds(speech, 0, kCutShort);
    return speech;
}

}  // namespace bake::sound
