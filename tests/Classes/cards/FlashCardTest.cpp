/*
 * Plays the letter cards as a user would, by opening a card, tapping and waiting, and checks what
 * is shown, heard and requested. Timings are measured between sounds, and a card counts as
 * finished once its arrows move or the settings panel opens.
 */
#include "cards/FlashCard.h"

#include "support/GameTest.h"
#include "tracing/AnimalRoster.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

constexpr Vec2 kRightArrow{960, 705}, kLeftArrow{850, 705};

class LetterCard : public GameTest {
protected:
    static bool isFinished() {
        // The last card opens the panel when it ends, so waiting for the arrows alone would not
        // cover it.
        return std::ranges::any_of(nodesOfType<Arrow>(), &Node::hasRunningActions) || layer<Setting_panel>().isOpen();
    }

    // Seconds from now until the sound is first heard.
    double timeOf(std::string_view sound) {
        const double start = now();
        EXPECT_TRUE(waitUntil([&] { return played(sound); })) << sound;
        return now() - start;
    }
};

TEST_F(LetterCard, EveryCardIsShownAndSpokenFromAntToTheFlyOut) {
    using namespace AnimalRoster;
    open("FlashCard", kAnt);
    for (int n = kAnt; n <= kZebra; ++n) {
        SCOPED_TRACE(mixedName(n));
        // Clears the sounds of the card before, so that each card is judged by its own.
        forgetEvents();
        ASSERT_TRUE(waitUntil(isFinished, 7));
        EXPECT_THAT(labelTexts(), ElementsAre(format("%c %c", 64 + n, 96 + n), "is for", mixedName(n)));
        // The letter's voice is listed twice on purpose: each entry needs a sound of its own to
        // match, so it must be heard two times.
        EXPECT_THAT(sounds(), IsSupersetOf({letterNameVoice(n), letterNameVoice(n), nameVoice(n), callSound(n)}));
        EXPECT_EQ(played("Duck_Water_sound.mp3"), n == kDuck);

        SkeletonNode& animal = layer<SkeletonNode>();
        EXPECT_TRUE((Rect{100, 100, 600, 560}).contains(middleOf(animal)));
        EXPECT_EQ(animal.tracks().current(0)->name, "Idle");
        EXPECT_EQ(layer<Setting_panel>().isOpen(), n == kZebra);
        if (n < kZebra) tap(kRightArrow);
    }
}

TEST_F(LetterCard, TheWordsAreSpokenOnTimeAndAWalkerReactsOnArriving) {
    open("FlashCard", kLion);
    // Each wait starts where the last one ended, so the sounds fall at 0.2, 1.3, 1.8 and 4.0
    // seconds.
    EXPECT_NEAR(timeOf("Letters_12.mp3"), 0.2, 0.02);
    EXPECT_NEAR(timeOf("isfor.mp3"), 1.1, 0.02);
    EXPECT_NEAR(timeOf("Object_12.mp3"), 0.5, 0.02);
    EXPECT_EQ(layer<SkeletonNode>().tracks().current(0)->name, "Walk");
    EXPECT_NEAR(timeOf("Animal_Sfx_12.mp3"), 2.2, 0.02);
    EXPECT_THAT(layer<SkeletonNode>().position(), IsNear({319.32f, 182.33f}));
}

TEST_F(LetterCard, APopUpGrowsAndReactsAfterItsDelayAndAWalkerOnArriving) {
    const struct {
        int animalNo;
        float heightAtFirst;  // of its full height
        double reaction;      // seconds after the card opens
    } entrances[] = {{kBear, 0, 1.8}, {kNarwhal, 0, 2.2}, {kDuck, 1, 1.8}, {kXerus, 1, 1.8}, {kYak, 1, 4}};
    for (const auto& [animalNo, heightAtFirst, reaction] : entrances) {
        SCOPED_TRACE(AnimalRoster::mixedName(animalNo));
        open("FlashCard", animalNo);
        const Placement& place = letterCardHabitat(animalNo).animal;
        EXPECT_NEAR(layer<SkeletonNode>().scaleY() / place.scale.y, heightAtFirst, 0.05);
        // A sixtieth of a second is added to the measured time, so 1.8 in the table stands for
        // about 1.783 measured from here.
        EXPECT_NEAR(timeOf(AnimalRoster::callSound(animalNo)) + 1 / 60.0, reaction, 0.02);
        EXPECT_THAT(layer<SkeletonNode>().position(), IsNear(place.position));
    }
}

TEST_F(LetterCard, TheArrowsStopAtBothEndsOfTheAlphabet) {
    const struct {
        int from;
        Vec2 touch;
        int to;
    } turns[] = {
        {1, kLeftArrow, 1}, {2, kLeftArrow, 1}, {25, kRightArrow, 26}, {26, kLeftArrow, 26}, {26, kRightArrow, 25}};
    for (const auto& [from, touch, to] : turns) {
        open("FlashCard", from);
        tap(touch);
        EXPECT_EQ(AnimalNo, to) << "from " << from;
    }
}

TEST_F(LetterCard, EverySeventhTurnForwardsAsksForAnAdvertisementAndNoTurnBack) {
    open("FlashCard", kAnt);
    for (size_t turns = 1; turns <= 14; ++turns) {
        tap(kRightArrow);
        // Whole division gives 0 up to turn 6, 1 from turn 7 and 2 at turn 14.
        EXPECT_EQ(hostRequests().size(), turns / 7);
    }
    // Ten turns are more than seven, so a count that included turns back would show up as a third
    // request.
    for (int turns = 0; turns < 10; ++turns) tap(kLeftArrow);
    EXPECT_EQ(hostRequests().size(), 2u);
}

}  // namespace
