/*
 * Plays, loops and stops sounds made of silence through the audio functions, with SDL's dummy
 * driver, with a driver that fails to open or with none opened. Results are read from two sides:
 * the recorder's texts, log lines and missing names, and SDL_mixer's own channels and volumes.
 * Before the mixer is asked, catchUp is called, so that earlier requests have reached it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/storage/Files.h"
#include "support/Recorder.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace testing;

// SDL_mixer takes -1 for all channels, and Mix_Playing then returns how many are playing.
constexpr int kEveryChannel = -1;

// Over a minute, so that no effect ends by itself during a test.
std::string silentMp3() {
    std::string frame("\xFF\xFB\x10\xC0");  // 32 kbit/s, 44.1 kHz, mono
    // A frame is 144 * 32000 / 44100 bytes, rounded down to 104, and holds 1152 samples. 2500 of
    // them last about 65 seconds.
    frame.resize(104);
    std::string file;
    for (int i = 0; i < 2500; ++i) file += frame;
    return file;
}

int effectsPlaying() {
    audio::catchUp();
    return Mix_Playing(kEveryChannel);
}

class Audio : public Test {
protected:
    Audio() {
        files::setAssetFolder(assets_.path());
        files::setSearchPaths({});
        for (const char* name : {"a.mp3", "b.mp3"}) assets_.write(name, silentMp3());
    }
    // Runs before the members are destroyed, so the audio closes while its folder and the recorder
    // still exist. It also runs after tests that opened no driver.
    ~Audio() override { audio::close(); }

    static void openDriver(const char* driver) {
        // SDL reads this variable when the audio is opened, so it must be set first. It outlives
        // the test, which is why each test that opens a device names its driver.
        setenv("SDL_AUDIODRIVER", driver, /*overwrite=*/1);
        audio::open();
    }

    support::TemporaryFolder assets_;
    support::Recorder recorder_;
};

TEST_F(Audio, WithoutADeviceItReportsSoundsAndStopsOnlyForLoops) {
    openDriver("no-such-driver");
    audio::playMusic("b.mp3");
    audio::stopEffect(audio::playEffect("a.mp3"));
    const audio::EffectId first = audio::loopEffect("a.mp3");
    audio::loopEffect("b.mp3");
    audio::stopEffect(first);
    audio::stopEffect(first);
    EXPECT_THAT(audio::soundingLoops(), ElementsAre("b.mp3"));
    audio::stopAllEffects();

    // Stopping a plain effect leaves no text, and stopping the same loop twice leaves one.
    EXPECT_THAT(recorder_.texts(),
                ElementsAre("music b.mp3", "sound a.mp3", "loop a.mp3", "loop b.mp3", "stop a.mp3", "stop b.mp3"));
    EXPECT_THAT(recorder_.logLines(), ElementsAre(StartsWith("No sound")));
}

TEST_F(Audio, AMissingSoundCardCostsOneLineOfTheLogAndNoneOfTheDrivers) {
    setenv("AUDIODEV", "no-such-card", /*overwrite=*/1);
    // Capturing starts before the driver opens, since the ALSA library prints its own complaints
    // to stderr.
    internal::CaptureStderr();
    openDriver("alsa");
    audio::catchUp();
    EXPECT_EQ(internal::GetCapturedStderr(), "");
    EXPECT_THAT(recorder_.logLines(), ElementsAre(StartsWith("No sound")));
}

TEST_F(Audio, BadFilesAreLoggedOnceAndPlayNothing) {
    assets_.write("empty.mp3", "");
    assets_.write("text.mp3", "not a sound at all");
    // Ends inside the tenth frame, as nine take 936 bytes.
    assets_.write("cut.mp3", silentMp3().substr(0, 1000));
    assets_.write("tag.mp3", "ID3\x04\x01\x01\x7F\x7F\x7F\x7F");
    const support::Names names{"absent.mp3", "empty.mp3", "text.mp3", "cut.mp3", "tag.mp3"};
    for (const std::string& name : names) {
        // Even a sound that cannot play gets an id other than 0.
        EXPECT_NE(audio::loopEffect(name), 0u);
        audio::playMusic(name);
    }
    EXPECT_EQ(recorder_.missing(), names);
    EXPECT_THAT(recorder_.logLines(), SizeIs(names.size()));
    EXPECT_THAT(recorder_.texts(), Each(StartsWith("missing")));
}

TEST_F(Audio, AnOldIdNeverStopsTheSoundThatTookItsChannel) {
    openDriver("dummy");
    const audio::EffectId old = audio::playEffect("a.mp3");
    audio::stopEffect(old);
    const audio::EffectId recent = audio::playEffect("a.mp3");
    // By now the old id's channel may belong to the recent effect, which must go on.
    audio::stopEffect(old);
    audio::stopEffect(0);
    EXPECT_EQ(effectsPlaying(), 1);
    audio::stopEffect(recent);
    EXPECT_EQ(effectsPlaying(), 0);
}

TEST_F(Audio, AFloodOfEffectsSparesLoopsAndTheNewest) {
    openDriver("dummy");
    const audio::EffectId loop = audio::loopEffect("b.mp3");
    std::set<audio::EffectId> ids;
    for (int i = 0; i < 200; ++i) ids.insert(audio::playEffect("a.mp3"));
    EXPECT_THAT(ids, SizeIs(200));

    const int busy = effectsPlaying();
    audio::stopEffect(loop);
    // The set is sorted and ids rise, so its last is the newest effect. If either that or the loop
    // had been pushed out, fewer than two would stop below.
    audio::stopEffect(*ids.rbegin());
    EXPECT_EQ(effectsPlaying(), busy - 2);
}

TEST_F(Audio, MutingAndPausingReachWhatIsPlaying) {
    openDriver("dummy");
    audio::setMusicVolume(0.25f);
    audio::playMusic("b.mp3");
    audio::playEffect("a.mp3");
    // Set after the effect began, whereas the music's volume was set before it played; both must
    // count.
    audio::setEffectsVolume(0);
    audio::pauseAllEffects();
    audio::pauseMusic();
    audio::catchUp();
    EXPECT_TRUE(Mix_Paused(0) && Mix_PausedMusic());

    audio::resumeAllEffects();
    audio::resumeMusic();
    audio::catchUp();
    EXPECT_FALSE(Mix_Paused(0) || Mix_PausedMusic());
    // A volume of -1 asks without changing anything.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
}

TEST_F(Audio, ASleepingDeviceWakesToWhatItWasToldAndCanBeClosed) {
    const auto fallAsleep = [] {
        audio::setAsleep(true);
        SDL_Delay(60);  // two turns of the mixer
    };
    openDriver("dummy");
    audio::catchUp();
    fallAsleep();
    // Asked for while the device sleeps, so it must be heard after waking.
    audio::loopEffect("a.mp3");
    audio::setAsleep(false);
    EXPECT_EQ(effectsPlaying(), 1);

    fallAsleep();
    // There is nothing to compare here: the test passes if both calls return although the device
    // is asleep.
    audio::stopAllEffects();
    audio::close();
}

TEST_F(Audio, SoundsAreLetGoOnlyOnceTheyAreUnusedAndSilent) {
    openDriver("dummy");
    audio::stopEffect(audio::playEffect("a.mp3"));
    audio::loopEffect("b.mp3");
    // With the file gone, a sound that was let go cannot be loaded again and shows up as missing.
    std::filesystem::remove(assets_.path() / "a.mp3");

    audio::releaseUnused();
    audio::stopEffect(audio::playEffect("a.mp3"));
    EXPECT_THAT(recorder_.missing(), IsEmpty());

    // One release after the last use still kept the sound, as shown above; after a second in a row
    // it is gone. The loop of b.mp3 sounds on throughout.
    audio::releaseUnused();
    audio::releaseUnused();
    audio::playEffect("a.mp3");
    EXPECT_THAT(recorder_.missing(), ElementsAre("a.mp3"));
    EXPECT_EQ(effectsPlaying(), 1);
}

TEST_F(Audio, ASoundThatOnlyTheDecoderRefusesIsLoggedAndLeaksNothing) {
    // A single frame, enough to pass the check of the file but not the decoder.
    assets_.write("stub.mp3", silentMp3().substr(0, 104));
    openDriver("dummy");
    audio::playEffect("stub.mp3");
    EXPECT_EQ(effectsPlaying(), 0);
    EXPECT_THAT(recorder_.logLines(), Contains(HasSubstr("stub.mp3")));
}

}  // namespace
}  // namespace engine
