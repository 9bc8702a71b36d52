/*
 * Exercises the row of items that flies out from the gear in a game scene: opening and closing,
 * the toggles, the pulsing back item and the sharing of a picture. The panel opens in two ways, by
 * a tap on the gear or by OpenSettingPanel() when a game finishes, and the two leave the items at
 * different distances. Most tests press a picture, let the flight end and then compare positions,
 * sounds or requests to the host. Those that tap without waiting do so to catch the panel in
 * mid-flight.
 */
#include "engine/storage/Files.h"
#include "frame/Setting_panel.h"
#include "support/GameTest.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

constexpr Vec2 kGear{52, 714};

class FlyOut : public GameTest {
protected:
    FlyOut() { open("FlashCard", 12); }

    // Finds the item by the picture it shows now, taps it where it stands and waits until a flight
    // is over. Use tap() instead where a test needs the moment before that.
    void press(std::string_view picture) {
        tap(sprite(picture));
        wait(1.1f);
    }

    // Takes the x offsets from the gear; the items keep the gear's height. It looks for the "on"
    // pictures, so it can't be used while a toggle is off.
    static void expectItemsAt(float back, float sound, float music, float share) {
        const std::pair<const char*, float> items[] = {
            {"Menu.png", back}, {"Sound_on.png", sound}, {"Music_on.png", music}, {"Share.png", share}};
        for (const auto& [picture, x] : items) EXPECT_THAT(middleOf(sprite(picture)), IsNear(kGear + Vec2{x, 0}, 0.1f));
    }

    std::filesystem::path sharedFile() const { return dataFolder() / "Image_Save.png"; }
};

TEST_F(FlyOut, TheGearOpensAndClosesItAndIsDeafWhileTheItemsFly) {
    tap(kGear);
    wait(0.3f);
    // This second tap comes 0.3 s into the flight. One tap sound and an open panel show that it
    // was ignored.
    press("Setting.png");
    EXPECT_EQ(timesPlayed("tap.mp3"), 1);
    EXPECT_TRUE(shows("Share.png"));
    expectItemsAt(96, 192, 288, 384);

    press("Setting.png");
    EXPECT_FALSE(shows("Share.png"));
    expectItemsAt(0, 0, 0, 0);
}

TEST_F(FlyOut, ItsTogglesAreTheTitleScreensToo) {
    press("Setting.png");
    press("Sound_on.png");
    press("Music_on.png");
    // A toggle's picture tells its present state, so pressing "Music_off.png" turns the music on
    // again. Just the effects stay muted.
    press("Music_off.png");
    EXPECT_EQ(audio::effectsVolume(), 0);
    open("MainScreen");
    EXPECT_TRUE(shows("Sound_off.png") && shows("Music_on.png"));
}

TEST_F(FlyOut, AFinishedGameOpensItOnceAndTheBackItemPulsesUntilItIsTapped) {
    for (int call = 0; call < 2; ++call) layer<Setting_panel>().OpenSettingPanel();
    wait(2);
    // A finished game spaces the items more closely than the gear does: 88 against 96 for the
    // first.
    expectItemsAt(88, 176, 264, 348);
    EXPECT_TRUE(sprite("Menu.png").hasRunningActions());

    press("Menu.png");
    EXPECT_THAT(hostRequests(), ElementsAre("OpenKeyBackDialog"));
    EXPECT_FALSE(sprite("Menu.png").hasRunningActions());
}

TEST_F(FlyOut, AGameThatFinishesWithItOpenOnlyMakesTheBackItemPulseBetweenSmallerSizes) {
    press("Setting.png");
    layer<Setting_panel>().OpenSettingPanel();
    // Sampling starts after a quarter of a second, so a larger size before that doesn't count.
    wait(0.25f);
    float smallest = 1, largest = 0;
    for (int frames = 0; frames < 30; ++frames, frame()) {
        smallest = std::min(smallest, sprite("Menu.png").scaleX());
        largest = std::max(largest, sprite("Menu.png").scaleX());
    }
    EXPECT_NEAR(smallest, 0.7f, 0.01f);
    EXPECT_NEAR(largest, 0.8f, 0.01f);
    // The items stay at the gear's distances, so the call didn't open the panel a second time.
    expectItemsAt(96, 192, 288, 384);
}

TEST_F(FlyOut, TheGearWaitsForTheShareItemToComeBack) {
    press("Setting.png");
    tap(sprite("Share.png"));
    // Drops whatever the share tap itself recorded, leaving the sounds from here on.
    forgetEvents();
    tap(kGear);
    wait(1.1f);
    EXPECT_EQ(timesPlayed("tap.mp3"), 1);
    EXPECT_TRUE(layer<Setting_panel>().isOpen());
    expectItemsAt(96, 192, 288, 384);
}

TEST_F(FlyOut, StandsInTheTopLeftCornerOfAnUprightScreenToo) {
    options().width = 360;
    options().height = 640;
    relaunch();
    open("FlashCard", 12);
    // An upright window has a 768 by 1024 design, with its middle at (384, 512). The gear stands
    // 320 left of that and 467 above, at (64, 979).
    EXPECT_THAT(middleOf(sprite("Setting.png")), IsNear({384 - 320, 512 + 467}));
}

TEST_F(FlyOut, AGameThatFinishesWhileItIsClosingStillShowsItsItems) {
    press("Setting.png");
    tap(kGear);
    // Leaves the panel partly closed. The items must end at the finished game's distances, not
    // vanish with the closing.
    wait(0.4f);
    layer<Setting_panel>().OpenSettingPanel();
    wait(2);
    EXPECT_TRUE(shows("Menu.png") && shows("Share.png"));
    expectItemsAt(88, 176, 264, 348);
}

TEST_F(FlyOut, TheSharedPictureIsTheSceneWithoutTheFlyOutAndTheTaggedChildren) {
    constexpr Vec2 kGround{700, 100};
    // Must be read before the sprite covers this spot.
    const Color ground = picture().at(kGround);
    Sprite* tagged = addSprite(*layer<Setting_panel>().parent(), "Main_Play.png", kGround, 50);
    // The tag is what keeps this child out of the shared picture; on the screen it stays visible.
    tagged->setTag(5005);
    press("Setting.png");
    tap(sprite("Share.png"));
    EXPECT_THAT(hostRequests(), ElementsAre("ShowShareDailog"));

    std::string reason;
    const Picture shared{Bitmap::fromPng(files::readPath(sharedFile(), reason).value(), reason).value()};
    const Picture screen = picture();
    // A spot that neither the panel nor the tagged sprite covers must be the same in both
    // pictures, which shows that the file holds this very scene.
    EXPECT_THAT(shared.at({900, 300}), IsColor(screen.at({900, 300})));
    EXPECT_THAT(shared.at(kGround), IsColor(ground));
    EXPECT_THAT(screen.at(kGround), Not(IsColor(ground)));
    EXPECT_THAT(shared.at(kGear), Not(IsColor(screen.at(kGear))));
}

TEST_F(FlyOut, APictureThatCannotBeSavedIsLoggedAndNotShared) {
    // A directory with something in it now stands at the file's path, so no picture can be written
    // there.
    std::filesystem::create_directories(sharedFile() / "in the way");
    press("Setting.png");
    press("Share.png");
    EXPECT_THAT(hostRequests(), IsEmpty());
    EXPECT_THAT(recorder().logLines(), Contains(HasSubstr("Image_Save.png")));
}

}  // namespace
