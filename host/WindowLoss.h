// A window can be taken away from outside: another program may destroy it, or end our connection to the display.
// Either ends the game as a close does. Left alone, the display's library would end the process on the spot, and the
// graphics driver would go on for ever drawing to a connection that has gone.
#pragma once

#include <memory>

union SDL_Event;
struct SDL_Window;

namespace host {

class WindowLoss {
public:
    WindowLoss();
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;
    ~WindowLoss();  // gives the display's library its own handlers back

    // From now until this goes; the window is to go first. Does nothing on a display other than X11's.
    void watch(SDL_Window* window);

    // Takes note of the display's notice that the window was destroyed.
    void hear(const SDL_Event& event);

    // To be asked before each frame is shown. A connection that has gone is not asked anything more: the progress is
    // kept, and the process ends here.
    bool isLost();

private:
    void tellUnmapping() const;

    struct Display;  // what is watched, and the handlers that the display's library had before
    std::unique_ptr<Display> display_;
};

}  // namespace host
