/*
 * Asks SDL for a hidden, resizable window and an OpenGL ES 2.0 context, and releases both when the
 * object goes. A failure in the constructor is thrown with SDL's own reason, and a window made by
 * then is destroyed.
 */
#include "engine/app/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void askFor(const SurfaceAttributes& surface) {
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    // 4 samples ask for one multisample buffer, 0 for none.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, surface.multisampling > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.multisampling);
}

}  // namespace

Window::Window(const char* title, int width, int height, const SurfaceAttributes& surface) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display");
    askFor(surface);
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, kWindowFlags));
    if (window_) context_.reset(SDL_GL_CreateContext(handle()));
    // Catches both failures, since context_ stays null when there is no window.
    if (!context_) fail("Cannot open a window with OpenGL ES 2.0");
}

void Window::Close::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Close::operator()(void* context) const {
    // Runs before the window's, because context_ is declared after window_ and so destroyed first.
    SDL_GL_DeleteContext(context);
}

}  // namespace engine
