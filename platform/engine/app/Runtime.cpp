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
    windowPixels_ = pixelsOf(window_);
    const auto [width, height] = windowPixels_;
    shown_ = {.width = width, .height = height};
    if (shape_ > 0) {
        shown_.width = std::clamp(static_cast<int>(std::lround(height * shape_)), 1, std::max(1, width));
        shown_.height = std::clamp(static_cast<int>(std::lround(shown_.width / shape_)), 1, std::max(1, height));
        shown_.left = (width - shown_.width) / 2;
        shown_.bottom = (height - shown_.height) / 2;
    }
    director().resize(shown_.width, shown_.height, shown_.left, shown_.bottom);
}

Vec2 Runtime::designPoint(float across, float down) const {
    const auto [width, height] = windowPixels_;
    const Size design = director().winSize();
    const float x =
        (across * static_cast<float>(width) - static_cast<float>(shown_.left)) / static_cast<float>(shown_.width);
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
    if (inBackground) store::flush();
}

}  // namespace engine
