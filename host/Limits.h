// What the system lets the game have, and a message in words where that is too little for it.
#pragma once

namespace host {

// Lets the game open as many files at once as it needs, where the system's hard limit allows. Where it does not,
// writes to standard error how many it may open and how many it needs, and is false.
bool allowEnoughOpenFiles();

// Lets the game have as much address space as it needs, where the system's hard limit allows; where it allows less,
// the software graphics driver is given fewer threads to draw on. To be called before the display is opened, since
// the driver cannot say that it ran out. Where even a driver that draws on the game's own thread would not fit,
// writes that the game ran out of memory, and is false.
bool allowEnoughMemory();

// Writes to standard error that the game ran out of memory, and the limit it was given, without asking for more.
void reportOutOfMemory();

}  // namespace host
