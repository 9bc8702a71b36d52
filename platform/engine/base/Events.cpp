/*
 * Passes each event to the current observer, or drops it if there is none, and logs a missing name
 * once while reporting it every time.
 */
#include "engine/base/Events.h"

#include <set>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

EventObserver eventObserver;
std::set<std::string> loggedNames;

}  // namespace

void setEventObserver(EventObserver observer) {
    eventObserver = std::move(observer);
    loggedNames.clear();
}

void report(EventKind kind, std::string_view detail) {
    if (eventObserver) eventObserver(kind, detail);
}

void reportMissing(std::string_view name, std::string_view reason) {
    if (const auto [logged, isNew] = loggedNames.emplace(name); isNew) {
        // Logs the set's own copy, since a string_view need not end in a zero.
        log::warn("%s: %s", logged->c_str(), std::string(reason).c_str());
    }
    report(EventKind::Missing, name);
}

}  // namespace engine
