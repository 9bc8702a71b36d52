// What the engine does on the game's behalf, told to one observer. This is how a host without
// a screen or a speaker follows the play.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class EventKind { Music, Scene, Sound, Loop, Stop, Host, Store, Missing };

using EventObserver = std::function<void(EventKind kind, std::string_view detail)>;

// A new observer starts afresh: names that were reported missing before are logged again.
void setEventObserver(EventObserver observer);

void report(EventKind kind, std::string_view detail);

// A file or an animation was asked for and could not be had. The log gets each name only once.
void reportMissing(std::string_view name, std::string_view reason);

}  // namespace engine
