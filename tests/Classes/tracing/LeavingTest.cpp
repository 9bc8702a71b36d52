/*
 * Leaves the tracing screens by the back key and by the chooser's arrow while a looped effect
 * runs. The back key silences it; the arrow lets it play on.
 */
#include "support/GameTest.h"

namespace {

using LeavingTracing = support::GameTest;
using testing::ElementsAre;

TEST_F(LeavingTracing, TheBackKeySilencesTheGameAndReturnsToTheChooser) {
    for (const char* screen : {"Alphabet_Level_Screen", "AlphabatTracing", "SmallTracing", "Connect_Dot"}) {
        open(screen);
        engine::audio::loopEffect("eat.mp3");  // stands for a voice that is still speaking
        back();
        EXPECT_EQ(sceneName(), "LevelScreen") << screen;
        EXPECT_TRUE(played("tap.mp3")) << screen;
        EXPECT_TRUE(loops().empty()) << screen;
    }
}

TEST_F(LeavingTracing, TheCaseChoosersArrowBouncesFirstAndLetsSoundsPlayOn) {
    open("Alphabet_Level_Screen");
    engine::audio::loopEffect("eat.mp3");
    tap({52, 714});
    // The two waits bracket the bounce: the screen is still there after 0.3 seconds and gone after
    // 0.5.
    wait(0.3f);
    EXPECT_EQ(sceneName(), "Alphabet_Level_Screen");
    wait(0.2f);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_THAT(loops(), ElementsAre("eat.mp3"));
}

}  // namespace
