#include "engine/app/Runtime.h"

#include <SDL.h>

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

Runtime::Runtime(const Window& window, const Setup& setup) : window_(window) {
    const auto [width, height] = pixelsOf(window);
    if (!director().open(width, height)) throw std::runtime_error("Cannot draw with this graphics driver");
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
    director().resize(width, height);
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
