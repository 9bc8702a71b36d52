#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <sstream>

#include "bake/sound/Mp3.h"
#include "bake/sound/Pronouncer.h"
#include "bake/sound/Sound.h"
#include "bake/sound/SoundJobs.h"
#include "support/TemporaryFolder.h"

namespace bake::sound {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const std::string kCast = "speaker owl pitch=190 lilt=3\nspeaker wren pitch=320 formants=1.1\n";

class SoundTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(project_.path() / "assets"); }

    // Gives the number of sounds baked; whatever went wrong is left in `faults_`.
    int bakeSource(const std::string& name, const std::string& text) try {
        project_.write("assets/" + name, text);
        Oven oven(project_.path(), project_.path() / "baked");
        oven.follow({addSoundJobs, {}});
        const Oven::Outcome outcome = oven.run();
        for (const std::string& failure : outcome.failures) faults_ += failure;
        return outcome.baked;
    } catch (const std::runtime_error& error) {
        faults_ += error.what();
        return 0;
    }

    std::vector<Sound> read(const std::string& name, const std::string& text) {
        project_.write(name, text);
        return (name.ends_with(".lines") ? readSpokenLines : readRecipes)(project_.path() / name);
    }

    support::TemporaryFolder project_;
    std::string faults_;
};

// What the game's mixer makes of an MP3 file.
Samples decode(const std::string& mp3) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    Samples samples;
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), 1)) {
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        samples.assign(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    return samples;
}

// How nearly each stretch of `seconds` repeats itself at some period of a voice, 0 for a hiss to 1 for a steady tone;
// the most of all the stretches.
double mostPeriodic(const Samples& samples, double seconds) {
    const size_t length = toSamples(seconds), shortest = toSamples(1 / 400.0), longest = toSamples(1 / 80.0);
    double most = 0;
    for (size_t start = 0; start + length + longest <= samples.size(); start += length / 2) {
        const std::span stretch = std::span(samples).subspan(start, length);
        for (size_t lag = shortest; lag <= longest; ++lag) {
            double together = 0, energy = 0, laggedEnergy = 0;
            for (size_t i = 0; i < length; ++i) {
                const double later = samples[start + lag + i];
                together += stretch[i] * later;
                energy += stretch[i] * stretch[i];
                laggedEnergy += later * later;
            }
            most = std::max(most, together / std::sqrt(energy * laggedEnergy + 1e-12));
        }
    }
    return most;
}

TEST_F(SoundTest, ABadSourceFailsWithItsFileLineAndReason) {
    const std::string beep = "# a comment\nsound a.mp3\n";
    const struct {
        std::string file, text, place, reason;
    } cases[] = {
        {"a.sounds", "tone for=1 pitch=440", ":1", "must begin with"},
        {"a.sounds", "sound ../a.mp3", ":1", "not the name of an MP3 file"},
        {"a.sounds", "sound a.mp3 level=3", ":1", "level: 3 is not between"},
        {"a.sounds", "sound a.mp3 presence=3", ":1", "presence: 3 is not between"},
        {"a.sounds", "sound a.mp3 body=-21", ":1", "body: -21 is not between"},
        {"a.sounds", beep, ":2", "is silent"},
        {"a.sounds", beep + "kazoo for=1", ":3", "unknown kind of layer \"kazoo\""},
        {"a.sounds", beep + "tone for=1 pitch=440\n+ gian=-3", ":3", "unknown setting \"gian\""},
        {"a.sounds", beep + "tone pitch=440", ":3", "\"for\" is missing"},
        {"a.sounds", beep + "tone for=1 pitch=440,high", ":3", "\"high\" is not a number"},
        {"a.sounds", beep + "tone for=1 pitch=400@0.6,500@0.2", ":3", "must rise"},
        {"a.sounds", beep + "play instrument=9 beat=1 notes=H4", ":3", "\"H4\" is not a note"},
        {"a.sounds", beep + "play instrument=9 beat=1 bar=3\n| C4:3 | C4 D4", ":4", "wrong number of beats"},
        {"a.sounds", "sound a.mp3 seconds=0.3\ntone for=0.5 pitch=440", ":1", "lasts 0.5 s but must fit in 0.3 s"},
        {"a.lines", kCast + "a.mp3 crow - \"Hello\"", ":3", "unknown speaker \"crow\""},
        {"a.lines", kCast + "a.mp3 owl - \"Hello", ":3", "left open"},
        {"a.lines", kCast + "a.mp3 owl - \"[k qq1 t]\"", ":3", "unknown phone \"qq\""},
        {"a.lines", kCast + "a.mp3 owl - \"cat2[k ae1 t]\"", ":3", "\"cat2\" is not a word"},
        {"a.lines", kCast + "a.mp3 owl - \"...\"", ":3", "nothing to say"},
        {"a.lines", kCast + "a.mp3 owl 0.4 \"Far too much to say.\"", ":3", "must fit in 0.4 s"},
    };
    for (const auto& bad : cases) {
        faults_.clear();
        EXPECT_EQ(bakeSource(bad.file, bad.text), 0) << bad.text;
        EXPECT_THAT(faults_, AllOf(HasSubstr(bad.file + bad.place), HasSubstr(bad.reason)));
        std::filesystem::remove(project_.path() / "assets" / bad.file);
    }
}

TEST_F(SoundTest, OnlyTheSoundsThatChangedAreBakedAgain) {
    const std::string lines = "a.mp3 owl - \"One\"\nb.mp3 owl - \"Two\"\nc.mp3 wren - ";
    EXPECT_EQ(bakeSource("a.lines", kCast + lines + "Three"), 3);
    EXPECT_EQ(bakeSource("a.lines", "# moved down\n" + kCast + lines + "Four"), 1);
    EXPECT_EQ(bakeSource("a.lines", "speaker owl pitch=150\n" + kCast.substr(kCast.find('\n')) + lines + "Four"), 2);
    EXPECT_EQ(bakeSource("a.sounds", "sound d.mp3\ntone for=0.1 pitch=440"), 1);
    EXPECT_EQ(bakeSource("a.sounds", "sound d.mp3\ntone for=0.1 pitch=550"), 1);
    EXPECT_EQ(faults_, "");
}

TEST_F(SoundTest, AHissCarriesNoVoiceThoughAVowelFollows) {
    const auto sounds = read("a.lines", kCast + R"(s.mp3 owl - "[s:400 iy1:0 hh:0]"
                                                   vowel.mp3 owl - "[aa1:300]")");
    EXPECT_LT(mostPeriodic(render(sounds[0]), 0.03), 0.5);
    EXPECT_GT(mostPeriodic(render(sounds[1]), 0.03), 0.8);
}

// The samples through two poles of a filter, such as `Filter::low`.
Samples filtered(const Samples& samples, double hertz, double (Filter::*pass)(double)) {
    Filter first(hertz), second(hertz);
    Samples out;
    for (const float sample : samples) out.push_back(static_cast<float>((second.*pass)((first.*pass)(sample))));
    return out;
}

// The stretch of `samples` from `start` to `end`, in seconds.
Samples between(const Samples& samples, double start, double end) {
    return {samples.begin() + ptrdiff_t(toSamples(start)), samples.begin() + ptrdiff_t(toSamples(end))};
}

// The level in decibels of what `samples` hold from `from` to `to` hertz.
double bandLevel(const Samples& samples, double from, double to) {
    const Samples band = filtered(filtered(samples, to, &Filter::low), from, &Filter::high);
    return 20 * std::log10(rootMeanSquare(band) + 1e-12);
}

TEST_F(SoundTest, AVoicedFricativeIsAVoiceUnderAHiss) {
    for (const Sound& fricative : read("a.lines", kCast + R"(z.mp3 owl - "[z:400 iy1:0 hh:0]"
                                                             v.mp3 owl - "[v:400 ax0:0 hh:0]")")) {
        const Samples voiced = render(fricative);
        EXPECT_GT(mostPeriodic(filtered(voiced, 600, &Filter::low), 0.03), 0.8) << fricative.file;
        EXPECT_LT(mostPeriodic(filtered(voiced, 3000, &Filter::high), 0.03), 0.7) << fricative.file;
    }
}

TEST_F(SoundTest, ALongVoicedFricativeThatBeginsAPhraseIsVoicedAfterItsFirstMoments) {
    // Hissing for half of its length, a z held as a letter's sound is heard as an s.
    const Samples low = filtered(render(read("a.lines", kCast + "z.mp3 owl - \"[z:400 hh:0]\"")[0]), 600, &Filter::low);
    for (double start = 0.08; start + 0.06 < 0.38; start += 0.06) {
        const Samples stretch = between(low, start, start + 0.06);
        EXPECT_GT(mostPeriodic(stretch, 0.03), 0.8) << start << " s in";
    }
}

TEST_F(SoundTest, AVoicedFricativeHeldAloneIsABarAtTheFundamentalUnderItsFullHiss) {
    // With its voice a buzz of harmonics up to 1 kHz, its fundamental 15 dB under the hiss, a z is heard as s or v.
    const Samples held = between(render(read("a.lines", kCast + "z.mp3 owl - \"[iy1:0 z:300]\"")[0]), 0.1, 0.25);
    const double bar = bandLevel(held, 20, 300), hiss = bandLevel(held, 4000, 12000);
    EXPECT_NEAR(bar, hiss, 8);
    EXPECT_LT(bandLevel(held, 700, 2500), bar - 25);
}

TEST_F(SoundTest, AnMHeldAloneCarriesItsSecondResonanceNearOneKilohertz) {
    // Without it, every harmonic over 500 Hz lay some 45 dB under the fundamental: over the music, an n or an l.
    const Samples held = between(render(read("a.lines", kCast + "m.mp3 owl - \"[ah1:0 m:350]\"")[0]), 0.05, 0.25);
    EXPECT_GT(bandLevel(held, 700, 1300), bandLevel(held, 20, 300) - 25);
}

// What part of a sound's power lies in the band that `pass` lets through.
double shareOfPower(const Samples& samples, double hertz, double (Filter::*pass)(double)) {
    return std::pow(rootMeanSquare(filtered(samples, hertz, pass)) / rootMeanSquare(samples), 2);
}

TEST_F(SoundTest, TheVoiceHasASpeakersBalanceAndAHissItsFullBand) {
    const auto said = read("a.lines", kCast + R"(s.mp3 owl - "[iy1:0 s:400]"
                                                  line.mp3 owl - "Move the pieces onto the picture, and look at both!")");
    const Samples hiss = render(said[0]), line = render(said[1]);
    // The model stops short of where an s is loudest, and of the top of f and th.
    EXPECT_GT(shareOfPower(hiss, 8000, &Filter::high), 0.2);
    EXPECT_LT(shareOfPower(hiss, 14000, &Filter::high), 0.01);
    // Held under 300 Hz, most of the power carries little of what is said.
    EXPECT_LT(shareOfPower(line, 300, &Filter::low), 0.6);
}

// A sound's power per hertz between `from` and `to`, in decibels.
double density(const Samples& samples, double from, double to, int order = 1) {
    Samples band = samples;
    for (int pass = 0; pass < order; ++pass) band = filtered(filtered(band, to, &Filter::low), from, &Filter::high);
    return 10 * std::log10(std::pow(rootMeanSquare(band), 2) / (to - from));
}

// Decibels by which a sound stands higher between 5 and 9 kHz than between 1.5 and 4 kHz, hertz for hertz: an s has
// its peak there, and an f or a th is flat.
double hissPeak(const Samples& samples) {
    return density(samples, 5000, 9000) - density(samples, 1500, 4000);
}

TEST_F(SoundTest, AnFAndAThHissFlatAndAnSHasItsPeak) {
    const auto said = read("a.lines", kCast + R"(f.mp3 owl - "[iy1:0 f:300]"
                                                  th.mp3 wren - "[iy1:0 th:300]"
                                                  s.mp3 owl - "[iy1:0 s:300]")");
    EXPECT_LT(hissPeak(render(said[0])), 0);
    EXPECT_LT(hissPeak(render(said[1])), 0);
    EXPECT_GT(hissPeak(render(said[2])), 10);
}

TEST_F(SoundTest, AnFRunsFlatPastTheModelsTop) {
    // Falling away above the model's top as the peak of an s does, an f keeps something of that band. Through filters
    // of six poles a side, whose skirts take more from a narrow band than from a wide one: flat, it gives some -11 dB,
    // and falling 12 dB an octave from there, some -15 dB.
    constexpr int kSharply = 3;
    const Samples f = render(read("a.lines", kCast + R"(f.mp3 owl - "[iy1:0 f:300]")")[0]);
    EXPECT_GT(density(f, 8000, 10000, kSharply) - density(f, 2000, 4000, kSharply), -13);
}

// The loudness of each 5 ms of a sound, in decibels under its loudest.
std::vector<double> levels(const Samples& samples) {
    const size_t step = toSamples(0.005);
    std::vector<double> result;
    for (size_t start = 0; start + step <= samples.size(); start += step) {
        result.push_back(20 * std::log10(rootMeanSquare(std::span(samples).subspan(start, step)) + 1e-9));
    }
    const double loudest = *std::ranges::max_element(result);
    for (double& level : result) level -= loudest;
    return result;
}

TEST_F(SoundTest, AVowelSaidAloneSwellsFromSilenceToItsFullVoice) {
    // Begun as the model begins it, weak and half breath for 50 ms and more, "uh" is heard as "puh".
    for (const Sound& vowel : read("a.lines", kCast + R"(u.mp3 owl - "[ah1:200 p:0]"
                                                         o.mp3 owl - "[aa1:300 hh:0]")")) {
        const Samples said = render(vowel);
        const std::vector<double> level = levels(said);
        EXPECT_LT(level[0], -8) << vowel.file << ": it begins at once";
        EXPECT_GT(level[7], -5) << vowel.file << ": 40 ms in, it is still rising";
        const Samples start = between(said, 0, 0.04);
        EXPECT_GT(mostPeriodic(start, 0.02), 0.9) << vowel.file << ": it begins as breath";
    }
}

TEST_F(SoundTest, AnHIsAsLoudAsItsOwnGainSaysWhateverTheGainOfTheVowelAfterIt) {
    const auto sounds = read("a.lines", kCast + R"(plain.mp3 owl - "[hh:200 ah1:90 hh:0]"
                                                   louder.mp3 owl - "[hh:200:6 ah1:90 hh:0]"
                                                   softer.mp3 owl - "[hh:200 ah1:90:-6 hh:0]")");
    // The middle of the h, in decibels under the loudest moment of the vowel after it, as spoken: the line's peaks
    // are rounded off once it is set to a voice's loudness, and a louder h leaves less of the vowel's to round.
    const auto under = [](const Sound& sound) {
        Random random(sound.file);
        const std::vector<double> level = levels(sound.layers.front()(random));
        double breath = 0;
        for (size_t i = 10; i < 30; ++i) breath += level[i] / 20;
        return breath;
    };
    const double plain = under(sounds[0]);
    EXPECT_NEAR(under(sounds[1]) - plain, 6, 1.5);
    EXPECT_NEAR(under(sounds[2]) - plain, 6, 1.5);
}

TEST_F(SoundTest, AnHHeldAloneKeepsMoreOfItsFirstResonance) {
    // With it as weak as within a word, an h held alone over the music is heard as the breath after a p.
    const auto sounds = read("a.lines", kCast + R"(alone.mp3 owl - "[hh:200 ah1:90 hh:0]"
                                                   within.mp3 owl - "[ah1:90 hh:200 ah1:90 hh:0]")");
    // Decibels by which the breath's F1 stands over its upper resonances, over 0.1 s from `start`.
    const auto firstOverUpper = [](const Samples& said, double start) {
        const Samples breath = between(said, start, start + 0.1);
        return density(breath, 300, 800, 2) - density(breath, 1500, 3000, 2);
    };
    EXPECT_GT(firstOverUpper(render(sounds[0]), 0.05), firstOverUpper(render(sounds[1]), 0.15) + 10);
}

TEST_F(SoundTest, AStopClosesToSilenceAndItsBreathOrItsVoiceFollowsTheRelease) {
    const struct {
        std::string phones;
        double closure;       // decibels under the loudest, at most
        double fewest, most;  // seconds from the release to the voice
    } stops[] = {{"[aa1:200 t:150 aa1:250]", -35, 0.025, 0.08},
                 {"[aa1:200 k:150 aa1:250]", -35, 0.025, 0.08},
                 {"[s:150 t:100 aa1:250]", -35, 0, 0.015},
                 {"[aa1:200 d:100 aa1:250]", -15, 0, 0.015}};
    for (const auto& stop : stops) {
        const Samples said = render(read("a.lines", kCast + "a.mp3 owl - \"" + stop.phones + "\"")[0]);
        const std::vector<double> level = levels(said);
        // The closure is the quietest stretch before the last vowel; the release is where the level leaps from it.
        const auto last = level.end() - static_cast<ptrdiff_t>(0.2 / 0.005);
        const auto closed = std::min_element(level.begin() + 1, last);
        const auto released = std::find_if(closed, last, [&](double db) { return db > *closed + 12; });
        ASSERT_NE(released, last) << stop.phones;
        EXPECT_LT(*closed, stop.closure) << stop.phones;
        // Whether the voice has started by the 5 ms from `window` on.
        const auto voiced = [&](size_t window) {
            return mostPeriodic(
                       Samples(said.begin() + ptrdiff_t(window * toSamples(0.005)),
                               said.begin() + ptrdiff_t(std::min(window + 7, level.size()) * toSamples(0.005))),
                       0.02) > 0.8;
        };
        auto voice = static_cast<size_t>(released - level.begin());
        while (voice < level.size() && !voiced(voice)) ++voice;
        const double onset = double(voice - static_cast<size_t>(released - level.begin())) * 0.005;
        EXPECT_GE(onset, stop.fewest) << stop.phones;
        EXPECT_LE(onset, stop.most) << stop.phones;
    }
}

TEST_F(SoundTest, AKSaidAloneBurstsLouderThanOneBeforeALongVowel) {
    // At the level it has inside a word, the burst of C's and K's sound was heard as a p over the music.
    const std::string teacher = "speaker teacher pitch=180,160 formants=0.9 pace=0.9 lilt=3\n";
    const auto burstOverBreath = [&](const std::string& phones) {
        const Samples said = render(read("a.lines", teacher + "k.mp3 teacher - \"*" + phones + "\"")[0]);
        const Samples band = filtered(filtered(said, 1250, &Filter::low), 950, &Filter::high);
        return 20 * std::log10(rootMeanSquare(between(band, 0, 0.005)) / rootMeanSquare(between(band, 0.01, 0.03)));
    };
    // Its first 5 ms in the burst's band, against the breath after it; the same k before a long vowel is as inside a
    // word. The burst is short, and louder by 14 dB it stands out by half a decibel over those 5 ms.
    EXPECT_GT(burstOverBreath("[k:100 ah1:70:-4 hh:0]"), burstOverBreath("[k:100 ah1:200 hh:0]") + 0.3);
}

TEST_F(SoundTest, TheVoiceStopsAtOnceAtAVoicelessClosureAndNoHumFillsIt) {
    // A voice that dies away into the closure, or a hum kept through it, is the voice bar of b, d or g.
    // Decibels: `kLoud` under the strength of the voice before the closure, the others under the loudest.
    constexpr double kLoud = -6, kClosed = -35, kHum = -65;
    constexpr ptrdiff_t kMostFading = 3, kSteady = 10;  // windows of 5 ms
    for (const std::string phones : {"[aa1:250 k:150 aa1:250]", "[ah1:250 k:150]", "[ae1:200 n:60 t:150]"}) {
        const Samples said = render(read("a.lines", kCast + "a.mp3 owl - \"" + phones + "\"")[0]);
        const std::vector<double> level = levels(said), hum = levels(filtered(said, 300, &Filter::low));
        const auto voiced = std::ranges::find_if(level, [](double db) { return db > kLoud; });
        const auto closed = std::find_if(voiced, level.end(), [](double db) { return db < kClosed; });
        const auto released = std::find_if(closed, level.end(), [](double db) { return db > kClosed; });
        ASSERT_GT(released - closed, 6) << phones;
        // Full strength is the voice's own, 50 ms before the closure: the vowel after it may be the louder.
        const double strength = *(closed - kSteady);
        const auto fading = std::find_if(std::make_reverse_iterator(closed), level.rend(),
                                         [&](double db) { return db > strength + kLoud; });
        EXPECT_LE(fading - std::make_reverse_iterator(closed), kMostFading) << phones;
        const auto inside = hum.begin() + (closed - level.begin());
        EXPECT_LT(*std::max_element(inside + 2, inside + (released - closed) - 2), kHum) << phones;
    }
}

TEST_F(SoundTest, BetweenVoicedSoundsAVoicedStopHumsThroughItsClosure) {
    // Its closure, which a p, t or k leaves silent, carries the lowest harmonics and no hiss: a breath from the
    // closure to the burst is heard as the voiceless stop.
    for (const std::string phones : {"[aa1:200 g:100 aa1:250]", "[iy1:200 d:100 ax0:200]", "[ao1:200 b:90 iy1:200]"}) {
        const Samples said = render(read("a.lines", kCast + "a.mp3 owl - \"" + phones + "\"")[0]);
        const std::vector<double> level = levels(said), high = levels(filtered(said, 3000, &Filter::high));
        // The closure is the stretch more than 18 dB under the vowels; its first and last 10 ms are left out.
        const auto quiet = [](double db) { return db < -18; };
        const auto closed = std::find_if(level.begin() + 10, level.end(), quiet);
        const auto opened = std::find_if_not(closed, level.end(), quiet);
        ASSERT_GT(opened - closed, 8) << phones;
        const size_t from = size_t(closed - level.begin()) + 2, to = size_t(opened - level.begin()) - 2;
        EXPECT_GT(*std::min_element(level.begin() + ptrdiff_t(from), level.begin() + ptrdiff_t(to)), -40) << phones;
        const Samples closure(said.begin() + ptrdiff_t(from * toSamples(0.005)),
                              said.begin() + ptrdiff_t(to * toSamples(0.005)));
        EXPECT_GT(mostPeriodic(filtered(closure, 500, &Filter::low), 0.015), 0.8) << phones;
        EXPECT_LT(*std::max_element(high.begin() + ptrdiff_t(from), high.begin() + ptrdiff_t(to)), -45) << phones;
    }
}

TEST_F(SoundTest, AVowelIsCutShortBeforeAVoicelessConsonantThatClosesItsSyllableAndNotBeforeTheNextWord) {
    // Seconds that the voice lasts: the windows of 5 ms whose lows, where an s has next to nothing, are loud.
    const auto voiced = [](const Samples& said) {
        const std::vector<double> low = levels(filtered(said, 800, &Filter::low));
        return 0.005 * double(std::ranges::count_if(low, [](double db) { return db > -20; }));
    };
    const auto sounds = read("a.lines", kCast + R"(closed.mp3 owl - "[dh ah1 s]"
                                                   apart.mp3 owl - "[dh ah1] [s]")");
    const double closed = voiced(render(sounds[0])), apart = voiced(render(sounds[1]));
    EXPECT_GT(apart, 1.2 * closed);
}

TEST_F(SoundTest, ASpeakerHurriesToFitAndAddsNothingToThePhonesGiven) {
    const auto sounds = read("a.lines", kCast + R"(a.mp3 owl - "Kangaroo"
                                                   b.mp3 owl 0.5 "Kangaroo"
                                                   c.mp3 owl - "[m:100 aa1:200 t:0]")");
    EXPECT_GT(render(sounds[0]).size(), toSamples(0.55));
    EXPECT_NEAR(toSeconds(render(sounds[1]).size()), 0.46, 0.04);
    EXPECT_NEAR(toSeconds(render(sounds[2]).size()), 0.3, 0.04);
}

// Seconds from the start of the sound to its first pause, where it stays 30 dB under its peak for 50 ms.
double untilFirstPause(const Samples& samples) {
    const size_t window = toSamples(0.005), pause = toSamples(0.05);
    const double quiet = 0.03 * peak(samples);
    size_t start = 0, quietSince = 0;
    while (start < samples.size() && std::abs(samples[start]) < quiet) ++start;
    for (size_t at = start; at + window <= samples.size(); at += window) {
        if (rootMeanSquare(std::span(samples).subspan(at, window)) >= quiet)
            quietSince = at + window;
        else if (at + window - quietSince >= pause)
            return toSeconds(quietSince - start);
    }
    return toSeconds(samples.size() - start);
}

TEST_F(SoundTest, AVoicedStopThatBeginsAPhraseIsClosedFromAnUnheardVowel) {
    std::vector<std::string> heard;
    for (const Phone& phone : pronounce("*Bear. Take the *dog!")) {
        if (phone.seconds == 0.0) {
            heard.push_back("(" + phone.name + ")");
        } else if (!phone.isPause()) {
            heard.push_back(phone.name + (phone.accented ? "*" : ""));
        }
    }
    EXPECT_THAT(heard, testing::ElementsAre("(ax)", "b", "eh1*", "r", "t", "ey", "k", "dh", "ax", "d", "ao*", "g"));
}

TEST_F(SoundTest, AVoicedStopThatBeginsAPhraseHumsOnlyBrieflyBeforeItsBurst) {
    // Hummed for 50 ms before the burst, "bear" is heard as "the air".
    const Samples said = render(read("a.lines", kCast + "bear.mp3 owl - \"Bear.\"")[0]);
    // The sound is trimmed where the hum begins; the burst is where its hiss first stands out.
    const std::vector<double> hiss = levels(filtered(said, 3000, &Filter::high));
    const auto burst = std::ranges::find_if(hiss, [](double db) { return db > -20; });
    EXPECT_LE(double(burst - hiss.begin()) * 0.005, 0.03);
}

TEST_F(SoundTest, TheFirstVowelOfAPhraseIsFullyVoicedAndLoudFromItsStart) {
    // Begun breathy and weak, as the model begins it, "I" is heard as "hi".
    const Samples said = render(read("a.lines", kCast + "i.mp3 owl - \"[ay1:300]\"")[0]);
    const std::vector<double> level = levels(said);
    const Samples upper = filtered(said, 1500, &Filter::high);
    for (double start = 0.04; start < 0.12; start += 0.02) {
        const Samples stretch = between(upper, start, start + 0.04);
        EXPECT_GT(mostPeriodic(stretch, 0.02), 0.9) << start << " s in";
        EXPECT_GT(level[static_cast<size_t>(start / 0.005)], -14.5) << start << " s in";
    }
}

TEST_F(SoundTest, AWordWrittenBeforeItsPhonesOnlyNamesThem) {
    const auto said = [](const std::string& text) {
        std::vector<std::string> heard;
        for (const Phone& phone : pronounce(text)) {
            heard.push_back(phone.name + (phone.accented ? "*" : "") + std::to_string(phone.frames.size()));
        }
        return heard;
    };
    EXPECT_EQ(said("Slide the *x-ray[eh1 k s r ey0] over."), said("Slide the *[eh1 k s r ey0] over."));
}

TEST_F(SoundTest, ACryIsSaidAsMeantAndDrawnOut) {
    const std::vector<Phone> phones = pronounce("*Ow! Go.");
    EXPECT_TRUE(std::ranges::any_of(phones, [](const Phone& phone) { return phone.name == "aw1" && phone.accented; }));

    const auto sounds = read("a.lines", kCast + R"(cry.mp3 owl - "*Ooh! It is *wet."
                                                   said.mp3 owl - "Ooh! It is *wet.")");
    const Samples cry = render(sounds[0]), said = render(sounds[1]);
    EXPECT_GT(untilFirstPause(cry), 1.3 * untilFirstPause(said));
    EXPECT_LT(toSeconds(cry.size()), toSeconds(said.size()) + 0.1);
}

TEST_F(SoundTest, VoicesAreEquallyLoudEffectsStayUnderThemAndNothingClips) {
    for (const Sound& voice : read("a.lines", kCast + "a.mp3 owl - \"Well *done!\"\nb.mp3 wren - [f:200:-20]")) {
        EXPECT_NEAR(loudness(decode(encodeMp3(render(voice)))), kVoiceLoudness, 1) << voice.file;
    }
    const auto crack = read("a.sounds", "sound a.mp3 level=-1\nnoise for=0.01 band=500 ring=0.001 gain=20");
    const Samples heard = decode(encodeMp3(render(crack[0])));
    EXPECT_LT(loudness(heard), kVoiceLoudness);
    EXPECT_LT(peak(heard), 0.95);
}

TEST_F(SoundTest, ALoopComesOutOfTheDecoderWithoutAGapOrAClick) {
    const auto loops = read("a.sounds", R"(sound hum.mp3 loop=0.5
                                             tone pitch=200
                                           sound overhang.mp3 loop=0.5 room=0.2
                                             tone at=0.3 for=0.4 pitch=233)");
    for (const Sound& loop : loops) {
        const Samples heard = decode(encodeMp3(render(loop)));
        ASSERT_EQ(heard.size(), toSamples(0.5)) << loop.file;
        EXPECT_LT(std::abs(heard.front() - heard.back()), 0.1 * peak(heard)) << loop.file;
        const size_t edge = toSamples(0.01);
        const double before = rootMeanSquare(std::span(heard).last(edge));
        EXPECT_GT(before, 0.4 * peak(heard)) << loop.file;
        EXPECT_NEAR(rootMeanSquare(std::span(heard).first(edge)), before, 0.15 * before) << loop.file;
    }
}

TEST_F(SoundTest, ASoundIsTheSameWhateverIsBakedBesideIt) {
    const Sound sound = read("a.sounds", R"(sound a.mp3
                                              say for=0.4 text=Fish pitch=200
                                              throat for=0.2 pitch=120 rough=0.5 f1=500
                                              play instrument=13 beat=0.1 notes="C5 E5")")[0];
    const auto bakeIt = [&] { return encodeMp3(render(sound)); };
    auto first = std::async(std::launch::async, bakeIt);
    auto second = std::async(std::launch::async, bakeIt);
    const std::string third = bakeIt();
    EXPECT_TRUE(first.get() == third && second.get() == third);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The steps between neighbouring samples, as the root of their mean square.
double roughness(const Samples& samples) {
    Samples steps(samples.size() - 1);
    for (size_t i = 0; i + 1 < samples.size(); ++i) steps[i] = samples[i + 1] - samples[i];
    return rootMeanSquare(steps);
}

TEST(BakedSound, EveryLoopComesBackAsExactlyItsLengthAndJoinsWithoutAStep) {
    int loops = 0;
    for (const auto& source : std::filesystem::directory_iterator(SOUND_SOURCES)) {
        if (source.path().extension() != ".sounds") continue;
        for (const Sound& sound : readRecipes(source.path())) {
            if (!sound.finish.loop) continue;
            ++loops;
            const Samples heard = decode(readFile(std::filesystem::path(ASSET_FOLDER) / sound.file));
            ASSERT_EQ(heard.size(), toSamples(*sound.finish.loop)) << sound.file;
            EXPECT_LT(std::abs(heard.front() - heard.back()), 3 * roughness(heard)) << sound.file;
        }
    }
    EXPECT_GT(loops, 0);
}

TEST(BakedSound, TheMusicIsHeardUnderTheVoicesAndLeavesThemTheBandOfSpeech) {
    const double playedAt = 20 * std::log10(19.0 / 128);  // the game's music volume, 0.15, as the mixer rounds it
    const Samples music = decode(readFile(std::filesystem::path(ASSET_FOLDER) / "gentle-moments.mp3"));
    ASSERT_FALSE(music.empty());
    const double under = kVoiceLoudness - (loudness(music) + playedAt);
    EXPECT_GE(under, 18);
    EXPECT_LE(under, 24);
    // Where the voice's pitch lies, and where a child tells one consonant from another.
    const auto bandUnder = [&](double from, double to) {
        return kVoiceLoudness - (bandLevel(music, from, to) + playedAt);
    };
    EXPECT_GT(bandUnder(150, 450), 34);
    EXPECT_GT(bandUnder(1000, 4000), 34);
}

TEST(BakedSound, NoneClips) {
    for (const auto& baked : std::filesystem::directory_iterator(ASSET_FOLDER)) {
        if (baked.path().extension() != ".mp3") continue;
        EXPECT_LT(peak(decode(readFile(baked.path()))), 0.95) << baked.path().filename();
    }
}

}  // namespace
}  // namespace bake::sound
