/*
 * Checks how HostActivity shares fingers and the back key between its dialogs and the game.
 * Dialogs are opened through native::callStatic, as ask() does, and fingers come in through
 * hear(). The scene's listeners write what reaches the game into game_, so an empty game_ shows
 * that a dialog kept the input to itself.
 */
#include "host/HostActivity.h"

#include "engine/app/NativeInterface.h"
#include "support/EngineTest.h"

namespace host {
namespace {

using namespace engine;
using namespace support;
using namespace testing;
using enum FingerEvent::Phase;

class HostActivityTest : public EngineTest {
protected:
    static constexpr Vec2 kCross{392, 216};
    static constexpr Vec2 kTick{632, 216};

    HostActivityTest() {
        scene().setKeyListener([this](KeyCode) { game_.emplace_back("back"); });
        // emplace_back gives back the new entry, which is not empty, so began returns true.
        scene().setTouchListener({.began = [this](Touch&) { return !game_.emplace_back("down").empty(); },
                                  .ended = [this](Touch&) { game_.emplace_back("up"); }});
    }

    static void ask(const char* method) { EXPECT_TRUE(native::callStatic({"HostActivity", method, "()V"})); }

    void press(Vec2 from, Vec2 to, FingerEvent::Phase end = kUp) {
        activity_.hear({kDown, 0, from});
        activity_.hear({end, 0, to});
    }

    // Draws the open dialog into a texture of the window's size. The pixel has to be read before
    // end(), while the texture is still the target, and a dialog must be open.
    Color pixelOfDialog(int x, int y) {
        const auto texture = RenderTexture::create(director().winSize());
        texture->begin();
        activity_.dialog()->visit();
        const Color pixel = renderer::readPixel(x, y);
        texture->end();
        return pixel;
    }

    HostActivity activity_;
    Names game_;  // what the game has heard
};

TEST_F(HostActivityTest, OnlyAWholeTapOnTheTickLeavesTheGame) {
    ask("showExitDialog");
    // A tap counts only if it goes down and up on the same button: from outside to the tick, from
    // the cross to the tick, and a cancelled tap on the tick all leave the dialog open.
    press({10, 10}, kTick);
    press(kCross, kTick);
    press(kTick, kTick, kCancel);
    EXPECT_TRUE(activity_.dialog());
    press(kCross, kCross);
    EXPECT_FALSE(activity_.dialog() || activity_.isFinished());

    ask("showExitDialog");
    press(kTick, kTick);
    EXPECT_TRUE(activity_.isFinished());
    EXPECT_THAT(game_, IsEmpty());
}

TEST_F(HostActivityTest, YesToTheBackDialogSendsTheBackKeyAndEscapeOnlyClosesIt) {
    ask("OpenKeyBackDialog");
    activity_.pressBack();
    EXPECT_FALSE(activity_.dialog());
    EXPECT_THAT(game_, IsEmpty());

    ask("OpenKeyBackDialog");
    press(kTick, kTick);
    EXPECT_FALSE(activity_.dialog());
    EXPECT_THAT(game_, ElementsAre("back"));
}

TEST_F(HostActivityTest, AFingerThatWasDownBeforeADialogEndsInTheGame) {
    activity_.hear({kDown, 3, kTick});
    ask("showExitDialog");
    // Finger 3 went down in the game, so its up goes there too, though it lies on the dialog's
    // tick.
    activity_.hear({kUp, 3, kTick});
    EXPECT_THAT(game_, ElementsAre("down", "up"));
    EXPECT_FALSE(activity_.isFinished());
}

TEST_F(HostActivityTest, TheShareSheetShowsTheLatestPictureOrLogsWhyNot) {
    ask("ShowShareDailog");
    EXPECT_THAT(recorder().logLines(), ElementsAre(HasSubstr("Image_Save.png")));

    // The second round writes blue over the red file, so a picture kept from the first round would
    // fail here.
    for (const Color color : {Color{255, 0, 0}, Color{0, 0, 255}}) {
        const auto saved = RenderTexture::create({1024, 768});
        saved->clear(color);
        saved->saveToFile(dataFolder() / "Image_Save.png");
        ask("ShowShareDailog");
        EXPECT_EQ(pixelOfDialog(512, 480), color);
    }
}

TEST_F(HostActivityTest, AnAdvertisementIsOnlyLoggedAndAWrongSignatureFindsNothing) {
    ask("showFullAd");
    EXPECT_FALSE(native::callStatic({"HostActivity", "showExitDialog", "(I)V"}));
    EXPECT_FALSE(activity_.dialog());
    EXPECT_THAT(recorder().logLines(), ElementsAre(HasSubstr("advertisement")));
}

}  // namespace
}  // namespace host
