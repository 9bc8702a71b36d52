/*
 * Washes the bath animals with soap, shower, towel and dryer, and checks foam, dust, drops, sounds
 * and animations. Finger 0 usually picks a tool up with down, scrubs with move, and puts it back
 * with up. Foam and dust are read from the slots of the skeleton, and the drops from sprites. The
 * stages build on one another: soap raises foam, water clears foam and dust and leaves drops, and
 * the towel removes those.
 */
#include "Classes/care/BathFixture.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

constexpr const char* kChime = "object_tap_sparkle.mp3";
constexpr Vec2 kSoapIcon{80, 540}, kTowelIcon{80, 410}, kDryerIcon{80, 280}, kShower{512, 700};
// With the shower the finger is held this far above the spot that is to get wet.
constexpr Vec2 kAboveWater{0, 125};
constexpr Vec2 kBareFloor{200, 60}, kSwitchButton{940, 630};

class Washing : public BathFixture {
protected:
    // Scrubs to and fro with the tool in the hand, from head to foot, until the chime sounds.
    [[nodiscard]] bool scrubToReward(Vec2 offset = {}) {
        forgetEvents();
        for (int row = 0; row < 60; ++row) {
            for (int step = 0; step < 100; ++step) {
                // Even rows run from 225 to 720 and odd ones back again, so the hand does not jump
                // sideways. The height falls in steps of 75 from 600 to 150 and starts over after
                // seven rows.
                const float x = row % 2 ? 720 - step * 5.0f : 225 + step * 5.0f;
                move(0, Vec2{x, 600 - row % 7 * 75.0f} + offset);
                if (played(kChime)) return true;
            }
        }
        return false;
    }

    static int wetDrops() {
        return static_cast<int>(std::ranges::count(sprites("bathdrop1.png"), 255, &Node::opacity));
    }
};

class EachBathAnimal : public Washing, public WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Bath, EachBathAnimal, Range(1, kBathAnimalCount + 1));

TEST_P(EachBathAnimal, IsSoapedRinsedAndTowelledToItsRewards) {
    const BathAnimal& facts = bathAnimal(GetParam());
    open("BathView", GetParam());
    EXPECT_THAT(shown("Bubble"), IsEmpty());
    EXPECT_THAT(shown("Dust_"), SizeIs(4));

    down(0, kSoapIcon);
    ASSERT_TRUE(scrubToReward());
    up(0, kBareFloor);
    EXPECT_EQ(timesPlayed("Reindeer3.mp3"), 1);
    // One foam slot fewer than the coat counts is shown, and number 1 is the one left out.
    EXPECT_THAT(shown("Bubble"), AllOf(SizeIs(facts.coat.count() - 1), Not(Contains(1))));

    down(0, kShower);
    ASSERT_TRUE(scrubToReward(kAboveWater));
    up(0, kBareFloor);
    EXPECT_THAT(shown("Bubble"), IsEmpty());
    EXPECT_THAT(shown("Dust_"), IsEmpty());
    EXPECT_EQ(wetDrops(), 10);

    down(0, kTowelIcon);
    ASSERT_TRUE(scrubToReward());
    up(0, kBareFloor);
    EXPECT_FALSE(shows("bathdrop1.png"));
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_EQ(playing(), "Idle");
}

TEST_P(EachBathAnimal, FeelsTheSoapOnItsBodyAlone) {
    const BathAnimal& facts = bathAnimal(GetParam());
    open("BathView", GetParam());
    down(0, kSoapIcon);
    move(0, kBareFloor);
    EXPECT_EQ(playing(), "Idle");
    for (const Vec2 onBody : facts.dust) {
        move(0, onBody);
        EXPECT_THAT(loops(), ElementsAre("soap_mask.mp3"));
        move(0, {330, 690});
        EXPECT_THAT(loops(), IsEmpty());
    }
    // The animation goes on after the soap has left the body, although its sound has stopped.
    EXPECT_EQ(playing(), "Soap_Apply");
}

TEST_F(Washing, FoamComesAfter43StrokesAndOnlyUnderTheSoap) {
    open("BathView", 1);
    // Places count from 0 and slots from 1, so place 1 belongs to Bubble2.
    const Vec2 rump = bathBubbles(1).place(1);
    down(0, kSoapIcon);
    rub(0, rump, 42);
    // Each stroke adds 0.005, which makes 0.21 after 42. The next one does not add the same again
    // but brings the foam to full opacity.
    EXPECT_NEAR(mHelper::GetItemOpacity(animal(), "Bubble2"), 0.21, 0.001);
    rub(0, rump, 1);
    EXPECT_EQ(mHelper::GetItemOpacity(animal(), "Bubble2"), 1);
    for (const int slot : shown("Bubble")) EXPECT_THAT(bathBubbles(1).place(slot - 1), IsNear(rump, 140));
}

TEST_F(Washing, FoamRinsedTooFastToBeCountedIsRewardedOnceWhenTheAnimalIsClean) {
    open("BathView", 4);
    down(0, kSoapIcon);
    ASSERT_TRUE(scrubToReward());
    up(0, kBareFloor);
    // The soap's own chime must not count in the check that follows the quick rinse.
    forgetEvents();

    down(0, kShower);
    for (const Vec2 mane : {Vec2{500, 520}, Vec2{640, 520}}) rub(0, mane + kAboveWater, 50);
    EXPECT_FALSE(played(kChime));
    ASSERT_TRUE(scrubToReward(kAboveWater));
    EXPECT_THAT(shown("Bubble"), IsEmpty());
    // Fifty more strokes on an animal that is already clean must not earn a second chime.
    rub(0, bathAnimal(4).dust[0] + kAboveWater, 50);
    EXPECT_EQ(timesPlayed(kChime), 1);
    EXPECT_EQ(wetDrops(), 10);
}

TEST_F(Washing, SoapBringsBackTheFoamThatTheDressUpHid) {
    const Vec2 rump = bathBubbles(1).place(1);
    open("BathView", 1);
    down(0, kSoapIcon);
    rub(0, rump, 43);
    up(0, kBareFloor);
    const std::vector<int> foam = shown("Bubble");
    // The first tap leads to the dress-up and the second back to the bath, which hides the foam.
    for (int i = 0; i < 2; ++i) {
        tap(kSwitchButton);
        wait(0.5f);
    }
    EXPECT_THAT(shown("Bubble"), IsEmpty());

    down(0, kSoapIcon);
    // Two strokes are far fewer than the 43 that new foam takes, so the same slots can return only
    // if the bath remembers them.
    rub(0, rump, 2);
    EXPECT_EQ(shown("Bubble"), foam);
}

TEST_F(Washing, WaterAloneWetsTheAnimalButLeavesTheDustAndSoapTakesTheDropsAway) {
    open("BathView", 2);
    down(0, kShower);
    ASSERT_TRUE(scrubToReward(kAboveWater));
    up(0, kBareFloor);
    EXPECT_EQ(wetDrops(), 10);
    EXPECT_THAT(shown("Dust_"), SizeIs(4));

    // One short touch of soap on the body is enough to remove all ten drops.
    drag(kSoapIcon, {560, 400});
    EXPECT_EQ(wetDrops(), 0);
}

TEST_F(Washing, TheDryerHumsWhileHeldAndIsFeltOnTheRightHalf) {
    open("BathView", 4);
    down(0, kDryerIcon);
    move(0, {500, 400});
    EXPECT_THAT(loops(), ElementsAre("Tavrelo_hair dryer.mp3"));
    EXPECT_EQ(playing(), "Idle");
    // The border lies between 500 and 520. The hum needs no contact, as it already sounds on the
    // left half.
    move(0, {520, 400});
    EXPECT_EQ(playing(), "Dryer_Apply");

    up(0, kSwitchButton);  // which a hand that holds a tool does not press
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_TRUE(shows("Dryer.png"));
    EXPECT_FALSE(shows("Bath_Use_dryer.png"));
}

TEST_F(Washing, NoToolOrSoundIsLeftAfterTwoToolsAtOnceOrACancelledTouch) {
    open("BathView", 1);
    down(0, kDryerIcon);
    // Taking the shower while the dryer is held has to put the dryer back and end its hum,
    // whichever finger is lifted first.
    down(1, kShower);
    up(0, kDryerIcon);
    up(1, kShower);
    EXPECT_FALSE(shows("Bath_Use_dryer.png"));
    EXPECT_TRUE(shows("Dryer.png"));
    EXPECT_THAT(loops(), IsEmpty());

    down(0, kTowelIcon);
    move(0, bathAnimal(1).dust[0]);
    cancel(0);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_TRUE(shows("Towel.png"));
    EXPECT_EQ(playing(), "Idle");
}

TEST_F(Washing, TheArrowLeadsAsFarAsTheLionAndTheBackKeyToTheGames) {
    open("BathView", 1);
    for (int i = 0; i < 5; ++i) tap(Vec2{820, 710});
    EXPECT_EQ(AnimalNo, 4);
    // Three taps lead from animal 1 to animal 4, and the last two of the five make no sound.
    EXPECT_EQ(timesPlayed("tap.mp3"), 3);
    EXPECT_TRUE(shows("Bathroom_Lion.png"));
    back();
    EXPECT_EQ(sceneName(), "LevelScreen");
}

}  // namespace
