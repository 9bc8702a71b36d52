// The game in a window: opens the devices, launches the application, and runs its frames until the player leaves.
#pragma once

#include <chrono>

#include "engine/app/Runtime.h"
#include "host/HostActivity.h"
#include "host/WindowLoss.h"

union SDL_Event;
struct SDL_WindowEvent;
struct SDL_TouchFingerEvent;

namespace host {

class Desktop {
public:
    // Throws std::runtime_error, with one line for the user, when the game cannot be shown.
    explicit Desktop(engine::Application& game);

    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void sleepInBackground();
    void showFrame();
    void keepPace();
    void press(Fingers::Contact contact, engine::Vec2 point);
    // In design units; on a band beside the picture, outside the design area.
    engine::Vec2 mousePoint(int x, int y) const;
    engine::Vec2 touchPoint(const SDL_TouchFingerEvent& touch) const;

    WindowLoss loss_;  // hears the window's last errors, so it goes after it
    engine::Window window_;
    engine::Runtime runtime_;
    HostActivity activity_;
    Fingers fingers_;
    Clock::time_point lastFrame_;
    Clock::time_point nextFrame_;
};

}  // namespace host
