/*
 * Tests the pager from which the games are opened, one card to a page. Category carries the state
 * between visits: it names the page to open on, and its first value brings the spoken introduction
 * with a sweep back from the last page. The constructor makes such a first visit, so a test that
 * wants a still page calls returnFrom before it swipes or taps. Checks then read the page number,
 * the cards, the scene and what was asked of the host.
 */
#include "engine/app/NativeInterface.h"
#include "engine/base/Format.h"
#include "frame/SceneKit.h"
#include "support/GameTest.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

constexpr Vec2 kCard{512, 400}, kHome{52, 714};

class Chooser : public GameTest {
protected:
    // As after the title screen.
    Chooser() { enter(); }

    void enter() {
        returnToChooser();
        frame();
    }

    // Category has to be set before entering, as it decides on which page the pager opens.
    void returnFrom(int game) {
        Category = game;
        enter();
        frame();
    }

    void swipe(float travel) {
        drag(kCard, kCard + Vec2{travel, 0});
        // Lets the pager settle; until then the card is still on its way.
        wait(0.4f);
    }

    static Sprite& card(int page) { return sprite(format("Main_Level_thumb_%d.png", page)); }

    // A settled page has its card in the middle at full opacity, and all others are dimmed to 110.
    static void expectOnPage(int page) {
        EXPECT_EQ(currentScreen, page);
        EXPECT_THAT(middleOf(card(page)), IsNear({512, 480}));
        for (int other = 1; other <= kGameCount; ++other) EXPECT_EQ(card(other).opacity(), other == page ? 255 : 110);
    }
};

TEST_F(Chooser, TheFirstVisitSpeaksAndSweepsBackFromTheLastPageDeafToSwipes) {
    wait(0.1f);
    EXPECT_TRUE(played("Choosethegame.mp3"));
    EXPECT_THAT(middleOf(card(10)), IsNear({512, 480}));
    // Would turn the page at any other time, but the first card must still be dim, as the sweep
    // goes on regardless.
    swipe(-200);
    EXPECT_EQ(card(1).opacity(), 110);
    wait(1.7f);
    expectOnPage(1);
}

TEST_F(Chooser, ATapDuringTheSweepOpensTheFirstGameWhateverCardPassesBy) {
    wait(0.5f);
    // Some later card is passing under the finger, yet the game opened is that of page 1, where
    // the sweep will end.
    tap(kCard);
    wait(0.5f);
    EXPECT_EQ(sceneName(), "FlashCard");
    EXPECT_EQ(Category, kLetterCards);
}

TEST_F(Chooser, ALaterVisitOpensOnTheGamesPageAndResetsWhatTheGamesCount) {
    // Values that a visit must put back, so that the check below cannot pass by chance.
    AnimalNo = Ads_Count = 7;
    IsLevel = false;
    forgetEvents();
    returnFrom(kPuzzle);
    expectOnPage(kPuzzle);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_TRUE(AnimalNo == 1 && Ads_Count == 1 && IsLevel);
}

TEST_F(Chooser, ASwipeTurnsThePageOnlyPastTheThresholdAndNeverPastTheEnds) {
    const struct {
        int from;
        float travel;
        int to;
    } swipes[] = {{5, -84, 5}, {5, -85, 6}, {5, 84, 5}, {5, 85, 4}, {1, 200, 1}, {10, -200, 10}, {10, 200, 9}};
    for (const auto& [from, travel, to] : swipes) {
        SCOPED_TRACE(format("%g from page %d", travel, from));
        returnFrom(from);
        swipe(travel);
        expectOnPage(to);
        EXPECT_THAT(hostRequests(), IsEmpty());
    }
}

TEST_F(Chooser, ThePagerFollowsTheFingerAndSettlesWhenTheTouchIsLost) {
    returnFrom(1);
    down(0, kCard);
    move(0, kCard + Vec2{50, 0});
    // There is no page before the first, so the pager does not give way to the right.
    EXPECT_THAT(middleOf(card(1)), IsNear({512, 480}));
    // The way is counted from where the finger landed: 512 - 150 = 362.
    move(0, kCard - Vec2{150, 0});
    EXPECT_THAT(middleOf(card(1)), IsNear({362, 480}));
    // 150 is well past the threshold, but a lost touch must settle on the old page instead of
    // turning.
    cancel(0);
    wait(0.4f);
    expectOnPage(1);
}

TEST_F(Chooser, EachCardOpensItsGameAfterOneAdvertisementAndTheBackKeyReturns) {
    const char* entries[] = {
        "FlashCard",   "FoodView",    "Bath_LevelScreen", "Bath_LevelScreen",      "Doctor_LevelScreen",
        "Puzzal_View", "Connect_Dot", "Spot_Diffrent",    "Alphabet_Level_Screen", "SpelingView"};
    returnFrom(1);
    for (int page = 1; page <= kGameCount; ++page) {
        forgetEvents();
        tap(kCard);
        // The second tap comes while the game is already opening and must not ask for another
        // advertisement.
        tap(kCard);
        wait(0.5f);
        EXPECT_EQ(sceneName(), entries[page - 1]);
        EXPECT_THAT(hostRequests(), ElementsAre("showFullAd"));
        back();
        frame();
        expectOnPage(page);
        // Goes on to the next card; on the last page it changes nothing.
        swipe(-100);
    }
}

TEST_F(Chooser, AHostWithoutAdvertisementsStillGetsItsGame) {
    // Leaves the host without a function to call, so the request cannot be answered.
    native::offer({"HostActivity", "showFullAd", "()V"}, nullptr);
    tap(kCard);
    wait(0.5f);
    EXPECT_EQ(sceneName(), "FlashCard");
    EXPECT_THAT(hostRequests(), IsEmpty());
}

TEST_F(Chooser, HomeAndTheBackKeyLeadToTheTitleAndTheIntroductionIsDueAgain) {
    returnFrom(kPuzzle);
    tap(kHome);
    wait(0.5f);
    EXPECT_EQ(sceneName(), "MainScreen");
    // Back at its first value, Category makes the next visit count as a first one.
    EXPECT_EQ(Category, kLetterCards);
    enter();
    wait(2.3f);
    expectOnPage(1);
    back();
    EXPECT_EQ(sceneName(), "MainScreen");
    // Once from the constructor's visit and once from this one; the return from the puzzle was
    // silent.
    EXPECT_EQ(timesPlayed("Choosethegame.mp3"), 2);
}

}  // namespace
