/*
 * Creates the application object and takes it through launch, background and foreground. The
 * host's entry resets the shared game values before making the object, and launch prepares
 * storage, resolution and music before it shows the main screen.
 */
#include "frame/GameApp.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "frame/DesignSize.h"
#include "frame/GameState.h"
#include "frame/MainScreen.h"
#include "frame/Mute.h"

using namespace engine;

namespace {

std::unique_ptr<GameApp> app;

void writeStartUpKeys() {
    store::setFloat(kAdScaleRatioKey, 1);
    store::flush();
    // Every launch marks all ten games as not visited.
    for (int game = 1; game <= kGameCount; ++game) {
        store::setBool(format(kCategoryVisitedKey, game), false);
        store::flush();
    }
}

// Follows the window's orientation: 1920 x 1080 gives 1024 x 768, and 1080 x 1920 gives 768 x
// 1024. A square window gets the long side twice.
Size designResolutionFor(Size window) {
    constexpr float kLongSide = kDesignSize.width, kShortSide = kDesignSize.height;
    return {window.width < window.height ? kShortSide : kLongSide,
            window.width > window.height ? kShortSide : kLongSide};
}

}  // namespace

void nativeAppInit() {
    log::debug("main: nativeAppInit");
    // The old object is destroyed first; assigning alone would build the new one while the old
    // still lived.
    app.reset();
    resetGameState();
    app = std::make_unique<GameApp>();
}

bool GameApp::launch() {
    director().setFrameInterval(1.0f / 60);
    files::setSearchPaths({files::writableFolder()});
    writeStartUpKeys();
    director().setDesignResolution(designResolutionFor(director().winSize()));
    audio::setMusicVolume(kMusicMute.volume);
    audio::playMusic("gentle-moments.mp3");
    director().replaceScene(MainScreen::createScene());
    return true;
}

void GameApp::enterBackground() {
    director().stopAnimation();
    audio::pauseMusic();
    audio::pauseAllEffects();
}

void GameApp::enterForeground() {
    director().startAnimation();
    audio::resumeMusic();
    audio::resumeAllEffects();
}

SurfaceAttributes GameApp::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}
