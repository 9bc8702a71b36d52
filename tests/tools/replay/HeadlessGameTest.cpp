/*
 * Changes the store, the sound, the scene and the size options of a running headless game, then
 * relaunches it and checks what is left of each.
 */
#include "support/HeadlessGame.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "frame/GameState.h"

namespace {

using namespace engine;

TEST(HeadlessGame, ARelaunchKeepsTheStoreAndNothingElse) {
    support::HeadlessGame game({.assets = ASSET_FOLDER});
    game.open("LevelScreen");
    store::setInt("kept", 5);
    audio::loopEffect("tap.mp3");
    audio::setEffectsVolume(0);
    isSoundOnOff = true;
    game.background();

    // Set while the game runs, yet winSize() must still be 1024 by 1024 after the relaunch.
    game.options().width = game.options().height = 500;
    game.relaunch();
    EXPECT_EQ(director().runningScene()->name(), "MainScreen");
    EXPECT_EQ(store::getInt("kept"), 5);
    EXPECT_EQ(director().winSize(), (Size{1024, 1024}));
    EXPECT_EQ(audio::effectsVolume(), 1);
    EXPECT_THAT(audio::soundingLoops(), testing::IsEmpty());
}

}  // namespace
