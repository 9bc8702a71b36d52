#include "host/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Store.h"

namespace host {

// What is watched, and the handlers that the display's library had before. The library calls its handlers with nothing
// of ours, so they find here the one display that is watched.
struct WindowLoss::Display {
    ::Display* connection;
    Window window;
    XIOErrorHandler otherEndings;
    struct sigaction otherBrokenPipe;
    bool isDestroyed = false;
    bool isUnmappingTold = false;

    static inline Display* watched = nullptr;
    // Kept past the watch, for as long as the process runs: SDL asks on a connection of its own for its waits to be
    // woken, by a word to the window, and hears the answer when it closes that connection as the process ends. The
    // window may have gone before the game heard of it, on a close as much as on a loss.
    static inline Window everWatched = None;
    static inline XErrorHandler otherErrors = nullptr;

    // What is drawn or asked of the window after it has gone fails, up to its own destruction when the game ends. So
    // may what is asked of the frame that a window manager put around it, which goes with it.
    static int noteError(::Display* from, XErrorEvent* error) {
        if (error->error_code == BadWindow || error->error_code == BadDrawable) {
            if (watched && error->resourceid == watched->window) watched->isDestroyed = true;
            if (watched || error->resourceid == everWatched) return 0;
        }
        return otherErrors ? otherErrors(from, error) : 0;
    }

    // Nothing more can be asked of the display, and the library ends the process when this returns, so this is the
    // last chance to keep the child's progress. Ending here also spares the display the farewells of the exit handlers.
    [[noreturn]] static int endWithoutDisplay(::Display*) {
        engine::log::debug("Desktop: the connection to the display has ended");
        engine::store::flush();
        _exit(EXIT_SUCCESS);
    }

    // The graphics driver shares the connection, but not the library's watch over it: shown a frame on a connection
    // that has gone, it tries for ever to send it. The end is heard on the connection before anything is read.
    bool hasEnded() const {
        pollfd socket{.fd = ConnectionNumber(connection), .events = POLLRDHUP, .revents = 0};
        return poll(&socket, 1, 0) > 0 && (socket.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
    }
};

WindowLoss::WindowLoss() = default;

// The last requests about the window are answered while their errors are still noted here. What the display's library
// had is given back, but for the errors about the window.
WindowLoss::~WindowLoss() {
    if (!display_) return;
    XSync(display_->connection, False);
    XSetIOErrorHandler(display_->otherEndings);
    sigaction(SIGPIPE, &display_->otherBrokenPipe, nullptr);
    Display::watched = nullptr;
}

void WindowLoss::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (Display::watched || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display_ = std::make_unique<Display>(Display{.connection = info.info.x11.display,
                                                 .window = info.info.x11.window,
                                                 .otherEndings = XSetIOErrorHandler(Display::endWithoutDisplay)});
    if (const XErrorHandler other = XSetErrorHandler(Display::noteError); other != Display::noteError) {
        Display::otherErrors = other;
    }
    Display::watched = display_.get();
    Display::everWatched = display_->window;
    // A write to a connection that the display has just closed would end the process before the library hears of it.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &display_->otherBrokenPipe);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void WindowLoss::hear(const SDL_Event& event) {
    if (!display_ || event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& notice = event.syswm.msg->msg.x11.event;
    if (notice.type == DestroyNotify && notice.xdestroywindow.window == display_->window) {
        display_->isDestroyed = true;
    }
}

bool WindowLoss::isLost() {
    if (!display_) return false;
    if (display_->hasEnded()) Display::endWithoutDisplay(display_->connection);
    if (display_->isDestroyed && !std::exchange(display_->isUnmappingTold, true)) tellUnmapping();
    return display_->isDestroyed;
}

// SDL takes a window for shown until it hears that it was unmapped, and before it destroys a shown window it waits
// for that word. A window that has gone may never send it, so it is told here, once.
void WindowLoss::tellUnmapping() const {
    XEvent unmapped{};
    unmapped.xunmap = {.type = UnmapNotify,
                       .send_event = True,
                       .display = display_->connection,
                       .event = display_->window,
                       .window = display_->window};
    XPutBackEvent(display_->connection, &unmapped);
}

}  // namespace host
