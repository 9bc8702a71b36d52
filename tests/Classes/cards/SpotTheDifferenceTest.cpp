/*
 * Taps differences in pairs of pictures and checks the circles, stars, bursts and stored progress
 * that result. Positions come from the same picture data that the game uses, apart from a few
 * fixed points that pin down individual animals. Finds are counted through the skeletons in the
 * scene, which are the circles, two for each find. The fixture's helpers read the scene afresh at
 * each call, so they show the state after the latest touch.
 */
#include "cards/Spot_Diffrent.h"
#include "support/GameTest.h"
#include "tracing/AnimalRoster.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

constexpr Vec2 kEmptySky{200, 660};  // of the ant's picture

class SpotTheDifference : public GameTest {
protected:
    void openAt(int animalNo) { open("Spot_Diffrent", animalNo); }

    static int savedAnimal() { return store::getInt("Spot_Diffrent", 0); }
    static bool showsPairOf(int animalNo) { return shows(format("Diddrent_Image_%d_1.png", animalNo)); }
    // A find draws one circle on each picture, hence the halving: 6 circles are 3 finds.
    static int finds() { return static_cast<int>(circles().size()) / 2; }

    static std::vector<SkeletonNode*> circles() { return nodesOfType<SkeletonNode>(); }

    static std::vector<Vec2> bursts(std::string_view file) {
        std::vector<Vec2> places;
        for (const ParticleSystem* burst : nodesOfType<ParticleSystem>()) {
            if (burst->file() == file) places.push_back(burst->position());
        }
        return places;
    }

    static std::vector<bool> filledStars() {
        std::vector<bool> filled;
        // Full opacity marks a filled star, and anything fainter counts as empty.
        for (const Sprite* star : sprites("Spot_Diff_Star.png")) filled.push_back(star->opacity() == 255);
        return filled;
    }

    void findFirst(int count, int animalNo) {
        for (int i = 0; i < count; ++i) tap(spotPicture(animalNo)[i].markA());
    }
};

TEST_F(SpotTheDifference, EveryPairIsSolvedOnEitherPictureAndTheZebraLeadsBackToTheAnt) {
    openAt(kAnt);
    for (int n = kAnt; n <= kZebra; ++n) {
        SCOPED_TRACE(AnimalRoster::mixedName(n));
        ASSERT_TRUE(showsPairOf(n));
        // Last to first, so that a box that reaches over a later difference would show.
        for (int i = kDifferenceCount - 1; i >= 0; --i) {
            EXPECT_EQ(savedAnimal(), n);
            const Difference& difference = spotPicture(n)[i];
            // The parity switches pictures from one difference to the next, and also from one
            // animal to the next for the same difference.
            tap((n + i) % 2 ? difference.markA() : difference.markB());
            ASSERT_EQ(finds(), kDifferenceCount - i);
            // The last circle in the list belongs to the second picture. Its origin lies 25 below
            // the mark, so the offset is taken off here.
            EXPECT_THAT(circles().back()->position(), IsNear(difference.markB() - Vec2{0, 25}));
        }
        // Progress moves on with the last find and does not wait for the arrow. After the zebra it
        // stands one past her until the arrow sets it back to the ant.
        EXPECT_EQ(savedAnimal(), n + 1);
        wait(0.6f);
        EXPECT_THAT(filledStars(), Each(true));
        tap(Arrow::kCorner);
    }
    EXPECT_TRUE(showsPairOf(kAnt));
    EXPECT_EQ(savedAnimal(), kAnt);
}

TEST_F(SpotTheDifference, AFindIsPraisedFillsTheNextStarAndStaysCircled) {
    openAt(kAnt);
    EXPECT_THAT(sounds(), ElementsAre(MatchesRegex("differences_[12].mp3")));
    forgetEvents();
    const Difference& third = spotPicture(kAnt)[2];
    tap(third.b);
    EXPECT_THAT(sounds(), ElementsAre("click.mp3", "object_tap_sparkle.mp3", MatchesRegex("Aprrisetion_[1-5].mp3")));
    EXPECT_THAT(bursts("Blast2.plist"), ElementsAre(IsNear({630, 730})));

    wait(5);
    // The third difference was found first, yet the first star is filled: stars count finds and do
    // not stand for particular differences.
    EXPECT_THAT(filledStars(), ElementsAre(true, false, false, false, false));
    EXPECT_EQ(circles().front()->tracks().current(0)->name, "Idle");
    const Rect ring = boxOf(*circles().front());
    EXPECT_THAT(ring.center(), IsNear(third.a, 1));
    EXPECT_GT(ring.width, 2 * SpotBoard::kCircleRadius);
}

TEST_F(SpotTheDifference, BurstsFollowTheMarksWhetherCrossedOrNot) {
    // The tap lands on the first point, and a burst is expected there and then at the second. For
    // the cow the two coincide, so two bursts share one place.
    const struct {
        int animalNo;
        Vec2 first, second;
    } cases[] = {
        {kAnt, {661.29f, 440.48f}, {253.43f, 397.98f}},
        {kBear, {400.72f, 395.12f}, {767.08f, 460.12f}},
        {kCow, {177.05f, 432.17f}, {177.05f, 432.17f}},
        {kMonkey, {806.58f, 493.13f}, {766.58f, 428.13f}},
    };
    for (const auto& [animalNo, first, second] : cases) {
        openAt(animalNo);
        tap(first);
        EXPECT_THAT(bursts("Blast1.plist"), ElementsAre(IsNear(first), IsNear(second))) << animalNo;
    }
}

TEST_F(SpotTheDifference, OnlyTheEndOfATouchCountsAndEachDifferenceOnlyOnce) {
    openAt(kAnt);
    const Difference& snail = spotPicture(kAnt)[3];
    // Starting on a difference is not enough when the touch ends elsewhere or is cancelled.
    drag(snail.a, kEmptySky);
    down(0, snail.a);
    cancel(0);
    EXPECT_EQ(finds(), 0);

    down(1, snail.b);
    drag(kEmptySky, snail.a);
    EXPECT_EQ(finds(), 1);
    // The second finger was already down on the same difference when the other one found it, so
    // lifting it adds nothing.
    up(1, snail.b);
    EXPECT_EQ(finds(), 1);
}

TEST_F(SpotTheDifference, WhereBoxesOverlapTheLowerNumberIsFoundFirst) {
    openAt(kBear);
    const Vec2 inBoth{362, 517};
    // The index doubles as the expected count: the first tap finds number 1 and makes one find,
    // the second finds number 2 and makes two.
    for (const int index : {1, 2}) {
        tap(inBoth);
        ASSERT_EQ(finds(), index);
        EXPECT_THAT(circles().back()->position(), IsNear(spotPicture(kBear)[index].markB() - Vec2{0, 25}));
    }
}

TEST_F(SpotTheDifference, TheArrowWaitsForTheFifthFindAndAsksForAnAdWhenDue) {
    openAt(kCow);
    Ads_Count = 8;
    findFirst(4, kCow);
    tap(Arrow::kCorner);
    // Four finds still on the screen show that the early tap on the arrow changed nothing.
    ASSERT_EQ(finds(), 4);

    tap(spotPicture(kCow).back().a);
    wait(0.3f);
    tap(Arrow::kCorner);
    EXPECT_TRUE(showsPairOf(kDuck));
    EXPECT_THAT(hostRequests(), ElementsAre("showFullAd"));
    EXPECT_EQ(Ads_Count, 2);
}

TEST_F(SpotTheDifference, OnlyAFinishedPairIsRememberedAfterLeaving) {
    // Three finds bring the lion back from the start, while five move on to the monkey although
    // the arrow was not tapped.
    for (const auto& [found, next] : {std::pair{3, kLion}, {5, kMonkey}}) {
        openAt(kLion);
        findFirst(found, kLion);
        back();
        EXPECT_EQ(sceneName(), "LevelScreen");

        relaunch();
        director().replaceScene(Spot_Diffrent::createScene());
        frame();
        EXPECT_TRUE(showsPairOf(next));
        EXPECT_THAT(filledStars(), Each(false));
    }
}

}  // namespace
