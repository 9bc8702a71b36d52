/*
 * Starts the renderer, random numbers, files and store together, and maps between the window and
 * the part of it that shows the game. The window's size in pixels gives the shown part, which goes
 * to the director and later turns window points into design points. Background changes pass
 * through here to the application, the audio and the store.
 */
#include "engine/app/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/Director.h"
#include "engine/app/NativeInterface.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace engine {
namespace {

std::pair<int, int> pixelsOf(const Window& window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.handle(), &width, &height);
    return {width, height};
}

}  // namespace

Runtime::Runtime(const Window& window, const Setup& setup) : window_(window), shape_(setup.shape) {
    // Comes first so that the director has a size before it opens.
    followWindowSize();
    if (!director().open()) throw std::runtime_error("Cannot draw with this graphics driver");
    seedRandom(setup.seed);
    files::setAssetFolder(setup.assets);
    files::setWritableFolder(setup.data);
    files::setSearchPaths({});
    store::open();
}

Runtime::~Runtime() {
    director().close();
    audio::close();
    store::close();
    native::withdrawAll();
}

void Runtime::followWindowSize() {
    const auto [width, height] = pixelsOf(window_);
    // At least 1 each way, so that designPoint does not divide by 0 when the window reports no
    // pixels.
    windowPixels_ = {std::max(1, width), std::max(1, height)};
    shown_ = largestPart(windowPixels_.first, windowPixels_.second, shape_);
    director().resize(shown_.width, shown_.height, shown_.left, shown_.bottom);
}

// Centred, and all of the window when no shape is asked for.
Runtime::Part Runtime::largestPart(int width, int height, float shape) {
    if (shape <= 0) return {.width = width, .height = height};
    // A 1000 by 600 window with shape 2 wants a width of 1200, cut to 1000; the height is then
    // 500, with 50 pixels left below and above.
    const int partWidth = std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * shape)), 1, width);
    const int partHeight = std::clamp(static_cast<int>(std::lround(static_cast<float>(partWidth) / shape)), 1, height);
    return {
        .left = (width - partWidth) / 2, .bottom = (height - partHeight) / 2, .width = partWidth, .height = partHeight};
}

Vec2 Runtime::designPoint(float across, float down) const {
    const auto [width, height] = windowPixels_;
    const Size design = director().winSize();
    const float x =
        (across * static_cast<float>(width) - static_cast<float>(shown_.left)) / static_cast<float>(shown_.width);
    // Down is counted from the top but the part's bottom from below, hence the flip.
    const float y = ((1 - down) * static_cast<float>(height) - static_cast<float>(shown_.bottom)) /
                    static_cast<float>(shown_.height);
    return {x * design.width, y * design.height};
}

void Runtime::setInBackground(bool inBackground) {
    if (std::exchange(isInBackground_, inBackground) == inBackground) return;
    if (Application* application = Application::current()) {
        inBackground ? application->enterBackground() : application->enterForeground();
    }
    audio::setAsleep(inBackground);
    // Flushed last, so that what the application stores in enterBackground is saved too.
    if (inBackground) store::flush();
}

}  // namespace engine
