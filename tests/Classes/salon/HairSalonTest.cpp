/*
 * Plays the hair salon from the chooser to the tools: who is opened, how the arrow leads on, how
 * touches become strokes and sounds, and how the colour panel holds up the rest. Each test starts
 * a salon, mostly with visit(), picks a tool with choose() and then moves a finger through the
 * hair. The colour tests tap the spray button themselves, because choose() would also pick a
 * colour and wait for the panel to close. Their waits step through the panel's opening and
 * closing, so changing one shifts the checks after it.
 */
#include "Classes/salon/SalonFixture.h"
#include "care/Bath_LevelScreen.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

constexpr Vec2 kInTheHair{505, 520};
constexpr Vec2 kFirstSwatch{265, 630};

TEST_F(SalonTest, TheChooserOpensTheTappedAnimalWhichGreetsTheChild) {
    // The chooser is created for the current category, so this has to be set first.
    Category = kHairSalon;
    director().replaceScene(Bath_LevelScreen::createScene());
    frame();
    tap(sprite("Hair_salon_thumb4.png"));
    wait(0.5f);
    EXPECT_TRUE(shows("Hair_Salon_Penguin.png"));
    EXPECT_THAT(sounds(), Contains(MatchesRegex("Salon_[123].mp3")));
    back();
    EXPECT_EQ(sceneName(), "LevelScreen");
}

TEST_F(SalonTest, TheArrowLeadsThroughTheFourAnimalsAndNoFurther) {
    visit(kYak);
    for (const char* next : {"Hair_Salon_Monkey.png", "Hair_Salon_Lion.png", "Hair_Salon_Penguin.png"}) {
        tap(Arrow::kCorner);
        EXPECT_TRUE(shows(next));
    }
    // The penguin has no arrow. The fourth tap on its corner changes no animal and makes no click,
    // hence three clicks for four taps.
    EXPECT_FALSE(shows("food_next.png"));
    tap(Arrow::kCorner);
    EXPECT_EQ(AnimalNo, kPenguin);
    EXPECT_EQ(timesPlayed("click.mp3"), 3);
}

TEST_F(SalonTest, AnUnknownAnimalLeavesAnEmptySalonThatCanStillBePlayed) {
    // The customers run from 1 to 4, so 9 has no hairdo. Tools and strokes must cope with an empty
    // list of strands.
    AnimalNo = 9;
    director().replaceScene(HairSalon::createScene());
    frame();
    choose(kDryer);
    dab(kInTheHair);
    EXPECT_THAT(strands(), IsEmpty());
}

TEST_F(SalonTest, ShortMovesAddUpToTenUnits) {
    visit(kYak);
    const Strand& strand = *strands()[0];
    const float length = strand.length();
    // Takes the height above the root, not above the last point, and returns the growth since the
    // start of the test.
    const auto moveUp = [&](float height) {
        move(0, strand.root() + Vec2{0, height});
        return strand.length() - length;
    };
    down(0, strand.root());
    EXPECT_EQ(moveUp(5), 0);
    EXPECT_EQ(moveUp(9.5f), 0);
    // Distance adds up from the last point that took effect. The moves to 5, 9.5 and 10.5 are each
    // shorter than ten, yet the third passes ten in total and adds 0.1. The next count starts at
    // 10.5, so 20 is 9.5 away and adds nothing, while 21 is 10.5 away and adds another 0.1.
    EXPECT_NEAR(moveUp(10.5f), 0.1, 1e-5);
    EXPECT_NEAR(moveUp(20), 0.1, 1e-5);
    EXPECT_NEAR(moveUp(21), 0.2, 1e-5);
}

TEST_F(SalonTest, EachToolLoopsItsSoundFromTheFirstMoveUntilTheFingerLifts) {
    const std::pair<SalonTool, std::string> kSounds[] = {
        {kHairOil, "hair restoration"},
        {kComb, "comb"},
        {kDryer, "blower"},
        {kScissor, "scissor cut"},
        {kTrimmer, "hair trimmer"},
        {kRazor, "razer"},
        {kStraightener, "hair straightener"},
        {kSoftCurler, "hair design machine sound"},
        {kCurler, "hair design machine sound"},
        {kColorSpray, "spray"},
    };
    visit(kYak);
    for (const auto& [tool, sound] : kSounds) {
        choose(tool);
        // The second touch shows that a loop that was stopped starts again without choosing the
        // tool anew.
        for (int touch = 0; touch < 2; ++touch) {
            down(0, {300, 100});
            EXPECT_THAT(loops(), IsEmpty());
            slide(0, {300, 100}, {600, 100});
            // One entry, however many moves the slide makes: the loop isn't started again on each.
            EXPECT_THAT(loops(), ElementsAre("Tavrelo_" + sound + ".mp3"));
            up(0, {600, 100});
            EXPECT_THAT(loops(), IsEmpty());
        }
    }
}

TEST_F(SalonTest, ACancelledTouchSwitchesTheDryerOff) {
    visit(kYak);
    choose(kDryer);
    down(0, {300, 300});
    move(0, {350, 300});
    cancel(0);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_THAT(strands(), Each(Truly(isIdle)));
}

TEST_F(SalonTest, OnlyTheChosenIconBouncesAndSlidingOverAButtonDoesNotChooseIt) {
    visit(kYak);
    Sprite &oil = sprite("Tavrelo_Panel_Hairoil.png"), &comb = sprite("Tavrelo_Panel_Comb.png");
    // The finger goes down in the hair and lifts over the comb. The oil, chosen from the start,
    // goes on bouncing.
    drag(kInTheHair, buttonOf(kComb));
    EXPECT_FALSE(isIdle(&oil));
    EXPECT_TRUE(isIdle(&comb));

    choose(kComb);
    wait(0.2f);
    EXPECT_THAT(middleOf(oil), IsNear(buttonOf(kHairOil)));
    EXPECT_GT(middleOf(comb).y, buttonOf(kComb).y + 10);
}

TEST_F(SalonTest, TheColorPanelBlocksEverythingUntilTheFirstPickHasClosedIt) {
    visit(kYak);
    EXPECT_FALSE(colorPanel().isVisible());
    tap(buttonOf(kColorSpray));
    wait(0.3f);
    forgetEvents();

    tap(buttonOf(kScissor));
    tap(Arrow::kCorner);
    drag({150, 520}, kInTheHair);
    EXPECT_THAT(events(), IsEmpty());

    // Two picks in a row. The first one counts, as the colour after closing proves, and the second
    // doesn't even click.
    tap(kLastSwatch);
    tap(kFirstSwatch);
    wait(0.25f);
    EXPECT_TRUE(colorPanel().isSettledOpen());
    wait(0.15f);
    EXPECT_THAT(sounds(), ElementsAre("click.mp3", "Popup_open.mp3"));
    // The panel is on its way out but still blocks the hair, so this stroke dyes nothing.
    dab(kInTheHair);
    EXPECT_THAT(strands(), Each(Property(&Strand::color, Ne(kLastColor))));

    wait(0.25f);
    EXPECT_FALSE(colorPanel().isVisible());
    dab(kInTheHair);
    EXPECT_THAT(strands(), Contains(Property(&Strand::color, kLastColor)));
}

TEST_F(SalonTest, AToolChosenWhileThePanelOpensWorksBesideTheSpray) {
    visit(kYak);
    tap(buttonOf(kColorSpray));
    // Tapped before the panel has finished opening, so the tap still gets through.
    tap(buttonOf(kCurler));
    wait(0.3f);
    tap(kLastSwatch);
    wait(0.7f);
    dab(kInTheHair);
    // The yak opens without any curls, so a strand that is both curled and dyed shows both tools
    // at work in one stroke.
    EXPECT_THAT(strands(),
                Contains(AllOf(Property(&Strand::color, kLastColor), Property(&Strand::type, HairType::Curl))));
}

TEST_F(SalonTest, ThePanelComesBackWhenAskedForWhileItCloses) {
    visit(kYak);
    tap(buttonOf(kColorSpray));
    wait(0.3f);
    tap(kLastSwatch);
    // The panel is closing by now but not yet gone.
    wait(0.45f);
    tap(buttonOf(kColorSpray));
    wait(1);
    EXPECT_TRUE(shows("hairsalon_color_panel.png"));
}

}  // namespace
