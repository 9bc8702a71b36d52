/*
 * Drives the engine in steps of 1/60 second. The constructor settles the data folder, loads SDL's
 * offscreen driver and calls restart, which builds window and runtime. Touches and the back key go
 * through hear, which ends in a frame; background and foreground switch the runtime without
 * running one.
 */
#include "support/HeadlessHost.h"

#include <SDL.h>

#include <fstream>
#include <stdexcept>

#include "engine/app/Director.h"
#include "engine/app/NativeInterface.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"

// Asked for by LeakSanitizer. SDL's video start-up loses one block inside the desktop's message bus library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace support {
namespace {

using engine::director;
using engine::Vec2;

constexpr engine::SurfaceAttributes kSurface{.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

// The driver stays loaded from one host to the next: that is quicker, and what it keeps is then not taken for a leak.
void loadOffscreenDriver() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Hints for the video start-up count only if set before it. The override priority beats a
    // driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
        throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
    }
}

// The requests show as events and have no other effect.
void offerHostMethods() {
    for (const char* name : {"showFullAd", "showExitDialog", "OpenKeyBackDialog", "ShowShareDailog"}) {
        engine::native::offer({"HostActivity", name, "()V"}, [] {});
    }
}

}  // namespace

HeadlessHost::HeadlessHost(HostOptions options) : options_(std::move(options)), recorder_(options_.printsLog) {
    if (options_.data.empty()) options_.data = temporary_.path();
    loadOffscreenDriver();
    restart();
}

void HeadlessHost::restart() {
    // The runtime was built on the window, so it must go before emplace destroys the old one.
    // frames_ and recorder_ are left alone: time and events run on across a restart.
    runtime_.reset();
    window_.emplace("", options_.width, options_.height, kSurface);
    runtime_.emplace(*window_, engine::Runtime::Setup{options_.assets, options_.data, options_.seed});
    if (options_.decodesSound) engine::audio::open();
    offerHostMethods();
}

void HeadlessHost::frame() {
    // Counting first stamps the events of this tick with the time at its end: the first frame is
    // at 1/60, not 0.
    ++frames_;
    recorder_.setTime(now());
    director().tick(1.0f / kFramesPerSecond);
}

void HeadlessHost::wait(float seconds) {
    // Rounds to whole frames: 0.5 seconds is 30 frames, 0.01 is 0.6 and so 1, and less than half a
    // frame runs none.
    for (long left = std::lround(seconds * kFramesPerSecond); left > 0; --left) frame();
}

void HeadlessHost::hear(const std::function<void()>& input) {
    // In the background the input is dropped, but the frame still runs and the clock moves on.
    if (!runtime_->isInBackground()) input();
    frame();
}

void HeadlessHost::down(int finger, Vec2 point) {
    hear([&] { director().touchBegan(finger, point); });
}

void HeadlessHost::move(int finger, Vec2 point) {
    hear([&] { director().touchMoved(finger, point); });
}

void HeadlessHost::up(int finger, Vec2 point) {
    hear([&] { director().touchEnded(finger, point); });
}

void HeadlessHost::cancel(int finger) {
    hear([&] { director().touchCancelled(finger); });
}

void HeadlessHost::back() {
    hear([] { director().keyReleased(engine::KeyCode::Back); });
}

void HeadlessHost::tap(Vec2 point) {
    down(0, point);
    up(0, point);
}

void HeadlessHost::background() {
    // Goes to the director directly, since `cancel` would run a frame for each finger.
    for (int finger = 0; finger < kFingerCount; ++finger) director().touchCancelled(finger);
    runtime_->setInBackground(true);
}

void HeadlessHost::foreground() {
    runtime_->setInBackground(false);
}

engine::Bitmap HeadlessHost::shot() {
    return director().screenshot();
}

void HeadlessHost::saveShot(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    // The flush comes before the test of the stream, so that a failed write shows here as well as
    // a failed open.
    if (!(stream << shot().toPng() << std::flush))
        throw std::runtime_error("cannot write " + engine::quoted(file.string()));
}

}  // namespace support
