// A window with a current OpenGL ES 2.0 context, for a host to run the game in.
#pragma once

#include <memory>

#include "engine/app/Application.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    // It starts hidden. Throws std::runtime_error, with one line for the user, when there is no display or no GL.
    Window(const char* title, int width, int height, const SurfaceAttributes& surface);

    SDL_Window* handle() const { return window_.get(); }

private:
    struct Close {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    std::unique_ptr<SDL_Window, Close> window_;
    std::unique_ptr<void, Close> context_;
};

}  // namespace engine
