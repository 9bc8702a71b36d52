// What a game is to its host. The game's library creates one when its native entry is called;
// the host finds it here and tells it of launch, background and foreground.
#pragma once

namespace engine {

// Bits of each kind in the drawing surface.
struct SurfaceAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisampling = 0;
};

class Application {
public:
    // The one that exists, or null.
    static Application* current();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual SurfaceAttributes surfaceAttributes() const = 0;
};

}  // namespace engine
