#include "host/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/storage/Store.h"

namespace host {
namespace {

Display* display = nullptr;
Window watched = 0;
bool isDestroyed = false;
XErrorHandler otherErrors = nullptr;

// What is drawn or asked of the window after it has gone fails, up to its own destruction when the game ends.
int noteError(Display* from, XErrorEvent* error) {
    const bool isOfTheWindow = error->resourceid == watched;
    if (isOfTheWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        isDestroyed = true;
        return 0;
    }
    return otherErrors ? otherErrors(from, error) : 0;
}

// The last requests about the window are answered while their errors are still noted here: closing the display
// puts back the library's own handler, which would end the process.
void hearLastAnswers() {
    if (isDestroyed) XSync(display, False);
}

// Nothing more can be asked of the display, and the library ends the process when this returns, so this is the last
// chance to keep the child's progress. Ending here also spares the display the farewells of the exit handlers.
[[noreturn]] int endWithoutDisplay(Display*) {
    engine::log::debug("Desktop: the connection to the display has ended");
    engine::store::flush();
    _exit(EXIT_SUCCESS);
}

}  // namespace

void watchForLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display = info.info.x11.display;
    watched = info.info.x11.window;
    otherErrors = XSetErrorHandler(noteError);
    XSetIOErrorHandler(endWithoutDisplay);
    std::atexit(hearLastAnswers);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void hear(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& notice = event.syswm.msg->msg.x11.event;
    if (notice.type == DestroyNotify && notice.xdestroywindow.window == watched) isDestroyed = true;
}

bool isWindowLost() {
    return isDestroyed;
}

}  // namespace host
