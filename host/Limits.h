// What the system lets the game have, and a message in words where that is too little for it.
#pragma once

namespace host {

// Lets the game open as many files at once as it needs, where the system's hard limit allows. Where it does not,
// writes to standard error how many it may open and how many it needs, and is false.
bool allowEnoughOpenFiles();

// Writes to standard error that the game ran out of memory, and the limit it was given, without asking for more.
void reportOutOfMemory();

}  // namespace host
