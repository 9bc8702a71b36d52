/*
 * Puts the game in an SDL window and drives it frame by frame until the player leaves or the
 * window is lost. Mouse and touch events are turned into design units and handed to fingers_,
 * which reports them to activity_, where an open dialog or the game receives them. Presses and
 * releases pass through at once, while moves wait for the start of the next frame. Each turn of
 * run() draws a frame, sleeps until the next is due and then empties the event queue; in the
 * background it only waits for events.
 */
#include "host/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "host/Folders.h"
#include "host/WindowLoss.h"

namespace host {
namespace {

using engine::director;
using engine::Vec2;
using Seconds = std::chrono::duration<float>;

constexpr const char* kTitle = "Ant to Zebra";
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kShape = 4.0f / 3;     // the game is drawn for this; a window of another shape has bands around it
constexpr int kShrinkLimit = 4;        // the window may shrink to a quarter
constexpr float kLongestStep = 0.25f;  // seconds; after a stall the game goes on from where it was
// SDL keeps this device number for the mouse, so no contact of a real touch screen can equal it.
constexpr Fingers::Contact kMouse{.device = SDL_MOUSE_TOUCHID};

// Left to itself, SDL makes do without a display, and the game would run unseen.
void openDisplay() {
    // Otherwise SDL would repeat each touch as a mouse event, and one finger would press twice: as
    // its own contact and as kMouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game; by default SDL swallows
    // it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // with a broken driver GLX ends the process, where EGL tells us
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    // SDL tries the names in order and fails if none works, as its displayless drivers are not
    // listed. X11 comes first even in a Wayland session.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
}

// A missing or unreadable icon is no error: the window then keeps the one it has.
void setIcon(const engine::Window& window) {
    std::string reason;
    const std::optional<std::string> png = engine::files::readPath(assetFolder() / "Host_Icon.png", reason);
    std::optional<engine::Bitmap> icon = png ? engine::Bitmap::fromPng(*png, reason) : std::nullopt;
    if (!icon) return;
    // The surface borrows the bitmap's pixels, so icon must outlive it. SDL_SetWindowIcon takes
    // its own copy, after which both may go.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.handle(), surface);
    SDL_FreeSurface(surface);
}

// Runs while window_ is being initialised, so loss must already be constructed. The display comes
// first, because SDL reads the driver hints when video starts.
engine::Window openWindow(const engine::SurfaceAttributes& surface, WindowLoss& loss) {
    openDisplay();
    engine::Window window(kTitle, kWidth, kHeight, surface);
    engine::audio::open();
    SDL_SetWindowMinimumSize(window.handle(), kWidth / kShrinkLimit, kHeight / kShrinkLimit);
    setIcon(window);
    loss.watch(window.handle());
    // SDL may begin with text input switched on; only key events are used here.
    SDL_StopTextInput();
    return window;
}

bool isOnPicture(Vec2 point) {
    const engine::Size design = director().winSize();
    return point.x >= 0 && point.x <= design.width && point.y >= 0 && point.y <= design.height;
}

// A dragging finger can leave the picture, and the mouse the window. It stops at the edge, or a tool could be left
// where nobody can reach it.
Vec2 keptOnPicture(Vec2 point) {
    const engine::Size design = director().winSize();
    return {std::clamp(point.x, 0.0f, design.width), std::clamp(point.y, 0.0f, design.height)};
}

Fingers::Contact contactOf(const SDL_TouchFingerEvent& touch) {
    return {.device = touch.touchId, .id = touch.fingerId};
}

}  // namespace

// Members are built in the order of the header, not of this list: activity_ exists before
// fingers_, whose callback uses it. A failed launch throws before the window is shown.
Desktop::Desktop(engine::Application& game)
    : window_(openWindow(game.surfaceAttributes(), loss_)),
      runtime_(window_,
               {.assets = assetFolder(), .data = dataFolder(), .seed = std::random_device()(), .shape = kShape}),
      fingers_([this](const FingerEvent& event) { activity_.hear(event); }) {
    if (!game.launch()) throw std::runtime_error("The game did not launch");
    SDL_ShowWindow(window_.handle());
    SDL_GL_SetSwapInterval(1);
}

void Desktop::run() {
    // Both clocks start together, so the first step is close to zero.
    lastFrame_ = nextFrame_ = Clock::now();
    showFrame();
    engine::log::debug("Desktop: first frame shown");
    while (!activity_.isFinished()) {
        if (runtime_.isInBackground()) {
            sleepInBackground();
        } else {
            showFrame();
            keepPace();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        // Looked at after the events, since handle() also passes each one to loss_.
        if (loss_.isLost()) activity_.finish();
    }
}

// Only presses are tested against the picture. Moves and releases need no test, as fingers_
// ignores a contact that it never saw pressed, such as a hovering mouse. Escape acts on release,
// because a held key repeats its press.
void Desktop::handle(const SDL_Event& event) {
    loss_.hear(event);
    switch (event.type) {
        case SDL_QUIT: activity_.finish(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) activity_.pressBack();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(kMouse, mousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                fingers_.release(kMouse, keptOnPicture(mousePoint(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEMOTION: fingers_.move(kMouse, keptOnPicture(mousePoint(event.motion.x, event.motion.y))); break;
        case SDL_FINGERDOWN: press(contactOf(event.tfinger), touchPoint(event.tfinger)); break;
        case SDL_FINGERMOTION: fingers_.move(contactOf(event.tfinger), keptOnPicture(touchPoint(event.tfinger))); break;
        case SDL_FINGERUP: fingers_.release(contactOf(event.tfinger), keptOnPicture(touchPoint(event.tfinger))); break;
    }
}

void Desktop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: runtime_.followWindowSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Cancelled before the pause, so that the game does not keep a finger down whose lift
            // it may never hear of.
            fingers_.cancelAll();
            runtime_.setInBackground(true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: runtime_.setInBackground(false); break;
    }
}

void Desktop::sleepInBackground() {
    // With a null argument the event stays in the queue, and the loop in run() handles it.
    // Resetting lastFrame_ keeps the time asleep out of the next step.
    SDL_WaitEvent(nullptr);
    lastFrame_ = Clock::now();
}

void Desktop::showFrame() {
    const Clock::time_point now = Clock::now();
    // Moves go out before the tick, so this frame already works with the newest finger places.
    fingers_.deliverMoves();
    // The exchange yields the previous frame's time and stores this one's. A gap of 16 ms gives a
    // step of 0.016, and a stall of 3 s gives 0.25.
    director().tick(std::min(Seconds(now - std::exchange(lastFrame_, now)).count(), kLongestStep));
    director().draw(activity_.dialog());
    if (!loss_.isLost()) SDL_GL_SwapWindow(window_.handle());
}

// The swap alone keeps the pace only on a display of the game's own rate.
void Desktop::keepPace() {
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
    // The schedule may lag by one interval at most, so a stall is not followed by a burst of
    // hurried frames. With an interval of 16 ms and a last due time of 100, the next is 116: at
    // 105 this sleeps 11 ms, but at 200 the due time becomes 184 and there is no sleep.
    nextFrame_ = std::max(nextFrame_ + interval, Clock::now() - interval);
    std::this_thread::sleep_until(nextFrame_);
}

// A finger that comes down on a band beside the picture touches nothing.
void Desktop::press(Fingers::Contact contact, Vec2 point) {
    if (isOnPicture(point)) fingers_.press(contact, point);
}

Vec2 Desktop::mousePoint(int x, int y) const {
    // Mouse events and SDL_GetWindowSize use the same units, which need not be pixels, so their
    // quotient holds on a dense display too: 512 in a width of 1024 gives 0.5.
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    return runtime_.designPoint(static_cast<float>(x) / static_cast<float>(width),
                                static_cast<float>(y) / static_cast<float>(height));
}

Vec2 Desktop::touchPoint(const SDL_TouchFingerEvent& touch) const {
    // SDL already gives touches as fractions of the window.
    return runtime_.designPoint(touch.x, touch.y);
}

}  // namespace host
