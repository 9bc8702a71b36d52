/*
 * Covers what happens at launch and on the title screen: which settings a new run keeps or
 * forgets, how the design resolution is chosen, what the background stops and how the buttons
 * answer. The tests change the stored data, the window options or the mutes, call relaunch() or
 * open() so that the program reads them afresh, and then compare recorded events, volumes and
 * pictures. Several depend on short waits, because the title speaks a moment after launch and
 * buttons ignore taps while they move.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "frame/SavedAnimal.h"
#include "support/GameTest.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

// Points in the 1024 by 768 design space. Both toggles lie 180 units from the middle, x = 512.
constexpr Vec2 kPlay{512, 230}, kTitle{512, 520}, kSoundToggle{692, 233}, kMusicToggle{332, 233};

using Launch = GameTest;
using TitleScreen = GameTest;

TEST_F(Launch, StartsTheMusicAndTheTitleAndForgetsTheLastRunsVisitsAndMutes) {
    store::setBool("IsCategory_5", true);
    tap(kSoundToggle);
    tap(kMusicToggle);
    // Clears the first launch's events, so that what is found below comes from the relaunch.
    forgetEvents();
    relaunch();
    wait(0.4f);

    EXPECT_THAT(events(), IsSupersetOf({"music gentle-moments.mp3", "scene MainScreen", "sound Title.mp3"}));
    EXPECT_FALSE(store::getBool("IsCategory_5", true));
    EXPECT_EQ(store::getFloat("AdScaleRatio"), 1);
    EXPECT_FLOAT_EQ(audio::musicVolume(), 0.15f);
    EXPECT_EQ(audio::effectsVolume(), 1);
}

TEST_F(Launch, TheDesignResolutionFollowsTheWindowsShape) {
    const struct {
        int width, height;
        Size design;
    } windows[] = {{640, 360, {1024, 768}}, {360, 640, {768, 1024}}, {500, 500, {1024, 1024}}};
    for (const auto& window : windows) {
        options().width = window.width;
        options().height = window.height;
        // The new window size takes effect through the relaunch.
        relaunch();
        EXPECT_EQ(director().winSize(), window.design);
    }
}

TEST_F(Launch, TimeAndSoundStandStillInTheBackground) {
    background();
    // Longer than the 0.4 s that is enough for the title to speak in the foreground, so its
    // silence shows that time stood still.
    wait(1);
    EXPECT_TRUE(audio::isMusicPaused() && audio::areEffectsPaused());
    EXPECT_FALSE(played("Title.mp3"));

    foreground();
    wait(0.4f);
    EXPECT_FALSE(audio::isMusicPaused() || audio::areEffectsPaused());
    EXPECT_TRUE(played("Title.mp3"));
}

TEST_F(Launch, ASavedAnimalThatIsNoAnimalStartsAgainAtTheAnt) {
    // 26 is the last valid number. The rest are out of range, of the wrong type, fractional or too
    // large for a 32-bit int, and all fall back to 1.
    const struct {
        const char* stored;
        int animal;
    } cases[] = {{"26", 26}, {"27", 1}, {"0", 1}, {"-3", 1}, {"\"cow\"", 1}, {"2.5", 1}, {"99999999999", 1}};
    for (const auto& [stored, animal] : cases) {
        files::writeAtomically(dataFolder() / store::kFileName, std::string("{\"Puzzal\": ") + stored + "}");
        store::open();
        kPuzzleAnimal.load();
        EXPECT_EQ(AnimalNo, animal) << stored;
        // Opening the store again reads the file, so this proves that the corrected number was
        // saved and not just held in memory.
        store::open();
        EXPECT_EQ(store::getInt("Puzzal"), animal) << stored;
    }
}

TEST_F(TitleScreen, PlayOpensTheChooserOnceHoweverOftenItIsTapped) {
    wait(1);
    tap(kPlay);
    tap(kPlay);
    wait(2);
    EXPECT_EQ(timesPlayed("tap.mp3"), 1);
    EXPECT_THAT(events(), Contains("scene LevelScreen").Times(1));
}

TEST_F(TitleScreen, TheTitleAnswersATapOnlyWhenItIsStill) {
    wait(1.5f);
    tap(kTitle);
    // The one playing counted is the title's own at launch; the tap at 1.5 s added none.
    EXPECT_EQ(timesPlayed("Title.mp3"), 1);
    wait(0.6f);
    tap(kTitle);
    tap(kTitle);
    // Of two taps in a row the first is answered and the second ignored, which makes 1 + 1.
    EXPECT_EQ(timesPlayed("Title.mp3"), 2);
}

TEST_F(TitleScreen, TogglesMuteIgnoreTapsWhileTheyBounceAndOutliveTheScreen) {
    // The second tap on the sound toggle comes during its bounce. Were it counted, the sound would
    // be on again.
    for (const Vec2 toggle : {kSoundToggle, kSoundToggle, kMusicToggle}) tap(toggle);
    open("MainScreen");
    EXPECT_TRUE(shows("Sound_off.png") && shows("Music_off.png"));
    // Volumes aren't negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(audio::effectsVolume() + audio::musicVolume(), 0);

    tap(kMusicToggle);
    EXPECT_TRUE(shows("Sound_off.png") && shows("Music_on.png"));
    EXPECT_FLOAT_EQ(audio::musicVolume(), 0.15f);
}

TEST_F(TitleScreen, TheBackKeyOnlyAsksTheHost) {
    back();
    EXPECT_THAT(hostRequests(), ElementsAre("showExitDialog"));
    EXPECT_EQ(sceneName(), "MainScreen");
}

}  // namespace
