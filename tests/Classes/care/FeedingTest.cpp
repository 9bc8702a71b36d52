/*
 * Feeds the animals by dragging thumbnails to their mouths, and follows each reaction through the
 * name of the current animation, the sounds and the crumbs. The helpers look up foods and mouth by
 * the global AnimalNo, so they follow the arrows from one animal to the next. Most tests let the
 * greeting pass first and forget its sounds, so that their own sound lists start empty.
 */
#include "care/FoodView.h"
#include "support/GameTest.h"
#include "tracing/AnimalRoster.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

constexpr Vec2 kRightArrow{820, 710}, kLeftArrow{710, 710};
constexpr float kGreetingSeconds = 2.9f;

class Meal : public GameTest {
protected:
    static std::string thumbnail(Food food) { return format("Foodthumb_%d.png", static_cast<int>(food)); }
    static Vec2 rightFood() { return sprite(thumbnail(feeding(AnimalNo).rightFood)).position(); }
    static Vec2 mouth() { return feeding(AnimalNo).mouth; }
    static std::string doing() { return layer<SkeletonNode>().tracks().current(0)->name; }
    static bool showsCrumbs() {
        return std::ranges::any_of(nodesOfType<ParticleSystem>(), [](const ParticleSystem* particles) {
            return particles->file() == "Food_eatting_plist.plist" && particles->isVisible();
        });
    }

    // Not every wrong food need be on offer, so the first one whose thumbnail shows is taken. At
    // least one has to show, because the result of the search is used directly.
    static Vec2 wrongFood() {
        const auto& wrong = feeding(AnimalNo).wrongFoods;
        return sprite(thumbnail(*std::ranges::find_if(wrong, [](Food food) { return shows(thumbnail(food)); })))
            .position();
    }

    void openIdle(int animalNo) {
        open("FoodView", animalNo);
        wait(kGreetingSeconds);
        forgetEvents();
    }

    // A meal is over when the animal is idle again, the eating loop has stopped and the empty
    // place on the panel is filled. More than 5 seconds counts as a failure.
    void finishMeal() {
        ASSERT_TRUE(waitUntil([] { return doing() == "Idle"; }, 5));
        EXPECT_THAT(loops(), IsEmpty());
        EXPECT_FALSE(shows("Foodthumb_Empty.png"));
    }
};

TEST_F(Meal, EveryAnimalRefusesAWrongFoodAndEatsTheRightOneUntilTheFlyOut) {
    open("FoodView", kAnt);
    for (int n = kAnt; n <= kZebra; ++n) {
        SCOPED_TRACE(AnimalRoster::mixedName(n));
        ASSERT_EQ(AnimalNo, n);
        wait(kGreetingSeconds);
        forgetEvents();
        drag(wrongFood(), mouth());
        EXPECT_THAT(sounds(), ElementsAre("tap.mp3", "Anima_Rong.mp3"));
        // The two waits bracket the end of the refusal: still refusing 0.1 seconds before the
        // animal's delay, idle 0.1 seconds after it.
        wait(feeding(n).refusalDelay - 0.1f);
        EXPECT_EQ(doing(), "Ignore");
        wait(0.2f);
        EXPECT_EQ(doing(), "Idle");

        drag(rightFood(), mouth());
        EXPECT_EQ(doing(), "Eat");
        EXPECT_TRUE(shows("Foodthumb_Empty.png"));
        // These three show no crumbs at the moment of the drop, but do 0.8 seconds later. The bear
        // shows none at either time and has a sound of its own instead of the loop.
        const bool crumbsComeLate = n == kElephant || n == kSnake || n == kXerus;
        EXPECT_EQ(showsCrumbs(), n != kBear && !crumbsComeLate);
        wait(0.8f);
        EXPECT_EQ(showsCrumbs(), n != kBear);
        EXPECT_EQ(loops(), n == kBear ? Names{} : Names{"Animal_eat.mp3"});
        finishMeal();
        EXPECT_EQ(played("sc2_syrup_eat.mp3"), n == kBear);
        EXPECT_EQ(layer<Setting_panel>().isOpen(), n == kZebra);
        // The comparison yields 1 or 0: one moving arrow up to the yak, none for the zebra, where
        // the panel opens instead.
        EXPECT_EQ(std::ranges::count_if(nodesOfType<Arrow>(), &Node::hasRunningActions), n < kZebra);
        if (n < kZebra) tap(kRightArrow);
    }
}

TEST_F(Meal, AFoodThatMissesTheMouthOrLosesItsFingerGoesBackSilently) {
    openIdle(kLion);
    drag(rightFood(), mouth() + Vec2{150, 0});
    down(0, rightFood());
    move(0, mouth());
    // The second finger takes a wrong food while the right one is held at the mouth. Cancelling it
    // must cause neither a meal nor a refusal.
    down(1, wrongFood());
    move(1, mouth());
    cancel(1);
    EXPECT_THAT(sounds(), Each("tap.mp3"));
    EXPECT_FALSE(shows("Foodthumb_Empty.png"));
}

TEST_F(Meal, ASecondFingerCannotDisturbTheMealNorAnEarlierRefusalEndIt) {
    // The extra finger is lifted once on the mouth and once far from it.
    for (const Vec2 lift : {feeding(kFish).mouth, Vec2{100, 100}}) {
        openIdle(kFish);
        drag(wrongFood(), mouth());
        wait(1);
        down(1, {600, 100});
        drag(rightFood(), mouth());
        wait(0.8f);
        move(1, lift);
        up(1, lift);
        // A refusal ending late would show here as Idle in the middle of the meal.
        EXPECT_EQ(doing(), "Eat");
        finishMeal();

        drag(rightFood(), mouth());
        EXPECT_EQ(doing(), "Eat");
        // Leaving during the second meal has to silence the eating loop, which finishMeal has no
        // chance to check here.
        back();
        EXPECT_THAT(loops(), IsEmpty());
    }
}

TEST_F(Meal, TapsGiveTheCallAndTheNameInTurnButNotWhileTheAnimalIsBusy) {
    open("FoodView", kLion);
    forgetEvents();
    for (int turn = 0; turn < 4; ++turn) {
        tap(mouth());
        // The second tap finds the animal busy. Four turns with two taps each therefore give 4
        // sounds, not 8.
        tap(mouth());
        wait(kGreetingSeconds);
    }
    EXPECT_THAT(sounds(), ElementsAre("Object_12.mp3", "Animal_Sfx_12.mp3", "Object_12.mp3", "Animal_Sfx_12.mp3"));
}

TEST_F(Meal, TheArrowsWorkDuringAMealAndStopAtBothEnds) {
    openIdle(kCow);
    drag(rightFood(), mouth());
    for (const int expected : {kBear, kAnt, kAnt}) {
        tap(kLeftArrow);
        EXPECT_EQ(AnimalNo, expected);
    }
    EXPECT_THAT(loops(), IsEmpty());
    open("FoodView", kZebra);
    tap(kRightArrow);
    // On the zebra the same spot does not lead further but back to the yak.
    EXPECT_EQ(AnimalNo, kYak);
}

}  // namespace
