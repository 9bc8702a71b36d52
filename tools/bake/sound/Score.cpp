/*
 * Gathers notes as keys with a start and a length in beats, then plays them through FluidSynth as
 * one mono sound. Reading only fills the list: bars may be added at several times, each going on
 * from the running count of beats. Playing turns every note into a strike and a release, sorts
 * these by time, and renders the stretch of sound between one event and the next. The result is
 * scaled by its own loudest moment, so the font's loudness does not decide the level.
 */
#include "bake/sound/Score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace bake::sound {
namespace {

constexpr const char* kSoundFont = SOUND_FONT;
constexpr double kRingOut = 2.5;      // seconds after the last note ends
constexpr double kUnevenTouch = 5;    // of 127: a player never strikes twice alike
constexpr double kLevelWindow = 0.2;  // seconds

// The letter's place in kOctave is its semitone above C, and the dots stand for the black keys.
// "C4" gives 12 * (4 + 1) + 0 = 60, and "Bb3" gives 12 * (3 + 1) + 11 - 1 = 58.
int readKey(const std::string& name) {
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (name.size() != (altered ? 3U : 2U) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '8') {
        throw std::runtime_error("\"" + name + "\" is not a note");
    }
    const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
    return 12 * (name.back() - '0' + 1) + static_cast<int>(kOctave.find(name[0])) + alteration;
}

class Instrument {
public:
    explicit Instrument(int number) {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        // The font is compressed: unpacking all of it takes seconds, one instrument next to nothing.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings_.get(), off, 0);
        }
        synth_.reset(new_fluid_synth(settings_.get()));
        const int font = synth_ ? fluid_synth_sfload(synth_.get(), kSoundFont, 0) : FLUID_FAILED;
        // The font's presets count from 0, while `number` counts from 1.
        if (font == FLUID_FAILED || fluid_synth_program_select(synth_.get(), 0, font, 0, number - 1) != FLUID_OK) {
            throw std::runtime_error(std::string("cannot load the sound font ") + kSoundFont);
        }
    }

    // A velocity of 0 lets the key go.
    void press(int key, int velocity) { fluid_synth_noteon(synth_.get(), 0, key, velocity); }

    // Plays on from the end of `played` with whatever keys are down now. The left channel is
    // written straight into it and the right is then added on top, which makes the sound mono.
    // Where `end` is already reached nothing is rendered, so the keys of a chord, struck at the
    // same sample, start together.
    void playUntil(Samples& played, size_t end) {
        if (end <= played.size()) return;
        const size_t start = played.size();
        Samples right(end - start);
        played.resize(end);
        fluid_synth_write_float(synth_.get(), int(right.size()), &played[start], 0, 1, right.data(), 0, 1);
        mixInto(played, right, start);
    }

private:
    // Declared before the synthesiser that is built on them, so that they are destroyed after it.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

// Windows of 8820 samples start 2205 apart, so each overlaps the next by three quarters. Sound
// shorter than one window gives 0; the ring-out keeps a performance well above that.
double loudestMoment(const Samples& samples) {
    const size_t window = toSamples(kLevelWindow);
    double loudest = 0;
    for (size_t start = 0; start + window <= samples.size(); start += window / 4) {
        loudest = std::max(loudest, rootMeanSquare(std::span(samples).subspan(start, window)));
    }
    return loudest;
}

}  // namespace

Score::Score(Settings& settings)
    : instrument_(static_cast<int>(settings.number("instrument", {1, 128}))),
      start_(settings.number("at", kSeconds, "0")),
      beatSeconds_(settings.number("beat", {0.01, 10})),
      barBeats_(settings.number("bar", {0, 32}, "0")),
      hold_(settings.number("hold", {0, 32}, "0")),
      touch_(settings.contour("touch", {10, 120}, "70")),
      gain_(fromDecibels(settings.number("gain", kDecibels, "0"))) {
    addBars(settings.text("notes", ""));
}

void Score::addBars(const std::string& text) {
    for (const std::string& bar : split(text, '|')) {
        const double start = beats_;
        for (const std::string& chord : split(bar)) addChord(chord);
        // With bar=4, "C4 E4+G4:2 r" passes as 1 + 2 + 1. The small tolerance allows for lengths
        // whose sums are not exact in binary.
        if (barBeats_ > 0 && std::abs(beats_ - start - barBeats_) > 1e-6) {
            throw std::runtime_error("the bar \"" + bar + "\" has the wrong number of beats");
        }
    }
}

void Score::addChord(const std::string& text) {
    const size_t mark = text.find(':');
    const double length = mark == std::string::npos ? 1 : toNumber(text.substr(mark + 1), {0.01, 64});
    // The names of a chord share one start and one length, so the beat count moves on once for all
    // of them. A rest adds no note but still takes its time.
    for (const std::string& name : split(text.substr(0, mark), '+')) {
        if (name != "r") notes_.push_back({readKey(name), beats_, length});
    }
    beats_ += length;
}

Samples Score::operator()(Random& random) const {
    Samples played = perform(random);
    const double level = loudestMoment(played);
    if (level == 0) throw std::runtime_error("instrument " + std::to_string(instrument_) + " plays nothing");
    // The level is a root mean square, not a peak: at a gain of 0 dB the loudest window comes out
    // at 1.
    amplify(played, gain_ / level);
    return played;
}

Samples Score::perform(Random& random) const {
    // Compared member by member in this order. At the same sample a release, with velocity 0,
    // sorts before a strike, so a key struck again is let go first; the other way round, the new
    // note would be cut off at once.
    struct Event {
        size_t sample;
        int velocity, key;
        auto operator<=>(const Event&) const = default;  // NOLINT(modernize-use-nullptr): it sees a 0 here
    };
    const auto sampleAt = [&](double beat) { return toSamples(start_ + beat * beatSeconds_); };
    std::vector<Event> events;
    for (auto note = notes_.begin(); note != notes_.end(); ++note) {
        // A held key is let go in time to be struck again.
        const auto again = std::ranges::find(note + 1, notes_.end(), note->key, &Note::key);
        const double end = note->start + note->length + hold_;
        // The contour is read at the note's place in the whole piece, from 0 to 1. With touch held
        // to 10 to 120, a strike stays between 5 and 125 and can never become the 0 that means
        // release.
        const double touch = touch_.at(note->start / beats_) + kUnevenTouch * random.signedUnit();
        events.push_back({sampleAt(note->start), static_cast<int>(touch), note->key});
        // With hold=2, a one-beat note at beat 0 would end at beat 3, but if its key returns at
        // beat 1 it is let go there.
        events.push_back({sampleAt(again == notes_.end() ? end : std::min(end, again->start)), 0, note->key});
    }
    std::ranges::sort(events);

    // All synthesisers share FluidSynth's tables and its cache of samples.
    static std::mutex oneAtATime;
    // Taken before the instrument is made, so it is still held when the instrument is destroyed.
    const std::lock_guard lock(oneAtATime);
    Instrument instrument(instrument_);
    Samples played;
    for (const Event& event : events) {
        instrument.playUntil(played, event.sample);
        instrument.press(event.key, event.velocity);
    }
    instrument.playUntil(played, played.size() + toSamples(kRingOut));
    return played;
}

}  // namespace bake::sound
