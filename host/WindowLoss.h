// A window can be taken away from outside: another program may destroy it, or end our connection to the display.
// Either ends the game as a close does, where the display's library would have ended the process on the spot.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace host {

// From now until the process ends. Does nothing on a display other than X11's.
void watchForLoss(SDL_Window* window);

// Takes note of the display's notice that the window was destroyed.
void hear(const SDL_Event& event);
bool isWindowLost();

}  // namespace host
