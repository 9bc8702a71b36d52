/*
 * Dresses the lion with caps, goggles and stickers, and checks that the way back to the bath
 * undoes it all. The constructor opens the bath, and a press on a button at the right edge leads
 * from there to the dress-up. Caps and goggles are read from the slots of the animal's skeleton,
 * whereas stickers are sprites of their own that fingers can move. Touches go through press when
 * their effect has to be finished, and through a bare tap when the moment before it matters.
 */
#include "Classes/care/BathFixture.h"
#include "engine/storage/Files.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

constexpr Vec2 kSwitchButton{940, 630}, kCapsButton{940, 513}, kGogglesButton{940, 396}, kStickersButton{940, 279};
constexpr Vec2 kLawn{300, 40};

class DressUp : public BathFixture {
protected:
    DressUp() { open("BathView", 4); }

    // Waits out the button's bounce, or the flight of the stars.
    void press(Vec2 point) {
        tap(point);
        wait(0.6f);
    }
    void choose(std::string_view thumbnail) { press(middleOf(sprite(thumbnail))); }

    // A new sticker follows the next drag, wherever that begins.
    Sprite& stick(int number, Vec2 place) {
        choose(format("Dressup_Stickers_%d.png", number));
        drag(kLawn, place);
        return sprite(format("Use_Stickers_%d.png", number));
    }
    static Node& closeButtonOf(const Sprite& sticker) { return *sticker.children().front(); }
};

TEST_F(DressUp, TakesTheBathAwayAndBringsItBackWithEverythingTakenOff) {
    press(kCapsButton);
    for (const char* gone : {"Bathroom_Lion.png", "Soap.png", "Bath_Use_Shower.png"}) EXPECT_FALSE(shows(gone)) << gone;
    EXPECT_EQ(mHelper::GetItemOpacity(animal(), "Tub_Front"), 0);
    choose("Dressup_Thumb_Cap_1.png");
    press(kStickersButton);
    stick(1, {500, 300});

    press(kSwitchButton);
    for (const char* back : {"Bathroom_Lion.png", "Soap.png", "Bath_Use_Shower.png"}) EXPECT_TRUE(shows(back)) << back;
    EXPECT_EQ(mHelper::GetItemOpacity(animal(), "Tub_Front"), 1);
    EXPECT_THAT(shown("Cap_"), IsEmpty());
    EXPECT_THAT(sprites("Use_Stickers_1.png"), IsEmpty());

    // This is the second way into the dress-up. It starts without an open panel, and the lion's
    // announcement is not repeated.
    press(kSwitchButton);
    EXPECT_FALSE(shows("Bathroom_Lion.png"));
    EXPECT_FALSE(shows("Dressup_Panel.png"));
    EXPECT_EQ(timesPlayed("Lion_dressup.mp3"), 1);
}

TEST_F(DressUp, CapsAndGogglesGoOnReplaceEachOtherAndComeOff) {
    const struct {
        Vec2 button;
        std::string thumbnail, slot, reaction;
    } cases[] = {{kCapsButton, "Dressup_Thumb_Cap_", "Cap_", "Cap_Apply"},
                 {kGogglesButton, "Dressup_Thumb_Googles_", "Goggles_", "Goggles_Apply"}};
    for (const auto& [button, thumbnail, slot, reaction] : cases) {
        press(button);
        choose(thumbnail + "2.png");
        EXPECT_THAT(shown(slot), ElementsAre(2));
        EXPECT_EQ(playing(), reaction);
        choose(thumbnail + "3.png");
        EXPECT_THAT(shown(slot), ElementsAre(3));
        // The reaction has to run out first, so that Idle at the end shows that taking the item
        // off starts no new one.
        wait(2.1f);

        forgetEvents();
        choose(thumbnail + "3.png");
        EXPECT_THAT(shown(slot), IsEmpty());
        EXPECT_THAT(sounds(), ElementsAre("click.mp3"));
        EXPECT_EQ(playing(), "Idle");
    }
}

TEST_F(DressUp, StarsThatArriveAfterTheReturnToTheBathBringNothing) {
    press(kStickersButton);
    // A bare tap leaves the stars in flight, and they would land during the wait inside the next
    // press.
    tap(sprite("Dressup_Stickers_1.png"));
    press(kSwitchButton);
    EXPECT_THAT(sprites("Use_Stickers_1.png"), IsEmpty());
}

TEST_F(DressUp, AStickerIsDraggedPinchedTurnedAndClosed) {
    press(kStickersButton);
    Sprite& sticker = stick(2, {500, 300});
    EXPECT_THAT(sticker.position(), IsNear({500, 300}));
    const float closeButtonWidth = boxOf(closeButtonOf(sticker)).width;

    down(0, {500, 300});
    down(1, {500, 400});
    // The distance between the fingers doubles from 100 to 200. The close button has to keep its
    // size while the sticker grows.
    slide(1, {500, 400}, {500, 500});
    EXPECT_NEAR(sticker.scaleX(), 1.4, 0.01);
    EXPECT_NEAR(boxOf(closeButtonOf(sticker)).width, closeButtonWidth, 0.01);
    move(1, {700, 300});
    // The second finger goes from straight above the first to its right, a quarter turn clockwise.
    // The remainder makes 450 degrees read as 90.
    EXPECT_NEAR(std::remainder(sticker.rotation(), 360), 90, 0.01);
    // The fingers move 300 apart, then onto the same point, then back to 200. Ending at the
    // earlier scale and angle shows that neither extreme leaves a trace.
    for (const Vec2 beyondTheLimits : {Vec2{800, 300}, Vec2{500, 300}, Vec2{700, 300}}) move(1, beyondTheLimits);
    EXPECT_NEAR(sticker.scaleX(), 1.4, 0.01);
    EXPECT_THAT(sticker.position(), IsNear({500, 300}));
    up(1, {700, 300});
    up(0, {500, 300});
    EXPECT_FALSE(shows("close-button.png"));

    tap(sticker);
    tap(closeButtonOf(sticker));
    EXPECT_THAT(sprites("Use_Stickers_2.png"), IsEmpty());
}

TEST_F(DressUp, TheTopmostStickerIsGrabbedAndAloneShowsItsCloseButton) {
    press(kStickersButton);
    Sprite& first = stick(1, {500, 300});
    Sprite& second = stick(2, {500, 300});
    drag({500, 300}, {700, 300});
    drag({500, 300}, {700, 300});
    // Both stickers now lie at the same spot. The first one was moved last, so it is on top and
    // gets grabbed, although the second was added later.
    drag({700, 300}, {400, 200});
    EXPECT_THAT(first.position(), IsNear({400, 200}));
    EXPECT_THAT(second.position(), IsNear({700, 300}));
    EXPECT_TRUE(closeButtonOf(first).isVisible());
    EXPECT_FALSE(closeButtonOf(second).isVisible());
}

TEST_F(DressUp, NoGrabOrFingerOutlivesTheStickers) {
    press(kStickersButton);
    stick(1, {500, 300});
    down(1, {500, 300});
    // Another sticker is chosen while a finger still holds the first one.
    tap(sprite("Dressup_Stickers_2.png"));
    up(1, {500, 300});
    wait(0.6f);
    press(kSwitchButton);

    // A grab left over from the removed stickers would keep this touch from picking up the soap.
    down(0, {80, 540});
    EXPECT_TRUE(shows("Bath_Use_Soap.png"));
    up(0, kLawn);
    press(kStickersButton);
    EXPECT_THAT(stick(3, {600, 200}).position(), IsNear({600, 200}));
}

TEST_F(DressUp, AListScrollsToItsLastItemWithinItsWindow) {
    press(kCapsButton);
    const Picture before = picture();
    // The drags begin on the list, so they also show that scrolling over a thumbnail does not put
    // a cap on.
    for (int i = 0; i < 3; ++i) drag({85, 150}, {85, 600});
    wait(1);
    const Picture after = picture();
    // The strip below the list's window is sampled every 4 units from 0 to 104. A thumbnail drawn
    // past the edge would change a colour there.
    for (float y = 0; y < 108; y += 4) EXPECT_THAT(after.at({85, y}), IsColor(before.at({85, y}))) << y;
    EXPECT_THAT(shown("Cap_"), IsEmpty());

    choose("Dressup_Thumb_Cap_10.png");
    EXPECT_THAT(shown("Cap_"), ElementsAre(10));
}

TEST_F(DressUp, ASharedPictureLeavesOutTheListAndItsPanel) {
    // The garden without an open list serves as the reference for the shared picture.
    press(kSwitchButton);
    const Picture garden = picture();
    press(kGogglesButton);
    press(middleOf(sprite("Setting.png")));
    wait(1);
    tap(sprite("Share.png"));

    std::string reason;
    const Picture shared{
        Bitmap::fromPng(files::readPath(dataFolder() / "Image_Save.png", reason).value(), reason).value()};
    const Picture screen = picture();
    for (const Vec2 point : {Vec2{85, 180}, Vec2{12, 200}}) {
        EXPECT_THAT(shared.at(point), IsColor(garden.at(point)));
        // The screen has to differ at the same points, or the match above would prove nothing
        // about the list and its panel.
        EXPECT_THAT(screen.at(point), Not(IsColor(garden.at(point))));
    }
}

}  // namespace
