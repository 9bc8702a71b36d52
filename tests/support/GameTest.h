// The fixture for tests of the game. Each test starts on the title screen of a fresh run with an empty data folder:
//     auto& spelling = open<SpelingView>("SpelingView", 3);
//     tap(sprite("food_next.png"));
//     EXPECT_THAT(sounds(), Contains("tap.mp3"));
// See HeadlessHost.h for time and fingers, HostedTest.h for gestures and events, and Search.h for finding nodes.
#pragma once

#include "frame/GameState.h"
#include "support/HeadlessGame.h"
#include "support/HostedTest.h"

namespace support {

class GameTest : public HostedTest<HeadlessGame> {
public:
    GameTest() : HostedTest({.assets = ASSET_FOLDER, .printsLog = true}) {}

    // The events start afresh with the scene's set-up. A test that opens its scene at once does not answer for
    // the title screen's files.
    void open(std::string_view className, int animal = 1) {
        if (now() == launchedAt_) recorder().forgetMissing();
        forgetEvents();
        HeadlessGame::open(className, animal);
    }

    template <class Screen>
    Screen& open(std::string_view className, int animal = 1) {
        open(className, animal);
        return layer<Screen>();
    }

    // The first node of that class in the running scene; good until the scene is replaced.
    // Throws, which fails the test, if there is none.
    template <class T>
    static T& layer() {
        const std::vector<T*> found = nodesOfType<T>();
        if (found.empty()) throw std::runtime_error("no such layer in " + sceneName());
        return *found.front();
    }

private:
    double launchedAt_ = now();
};

}  // namespace support
