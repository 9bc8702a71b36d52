/*
 * Hooks itself into the engine's event observer and log sink, and files what arrives. Each event
 * takes the time last given to setTime, so those of one frame share it. Missing names are also
 * kept in a list of their own, which outlasts clear and is what the fixtures check when a test
 * ends.
 */
#include "support/Recorder.h"

#include <algorithm>
#include <iostream>

#include "engine/base/Log.h"

namespace support {
namespace {

using engine::EventKind;

const char* nameOf(EventKind kind) {
    switch (kind) {
        case EventKind::Music: return "music";
        case EventKind::Scene: return "scene";
        case EventKind::Sound: return "sound";
        case EventKind::Loop: return "loop";
        case EventKind::Stop: return "stop";
        case EventKind::Host: return "host";
        case EventKind::Store: return "store";
        case EventKind::Missing: return "missing";
    }
    return "";
}

}  // namespace

std::string Event::text() const {
    // The brackets matter: without them two plain C strings would be added, which does not
    // compile.
    return nameOf(kind) + (" " + detail);
}

Recorder::Recorder(bool printsLog) {
    // Both callbacks hold `this`, which is why a recorder cannot be copied and why the destructor
    // takes them back.
    engine::setEventObserver([this](EventKind kind, std::string_view detail) { record(kind, detail); });
    engine::log::setSink([this, printsLog](std::string_view line) {
        logLines_.emplace_back(line);
        if (printsLog) std::cerr << line << '\n';
    });
}

Recorder::~Recorder() {
    engine::setEventObserver({});
    engine::log::setSink({});
}

void Recorder::record(EventKind kind, std::string_view detail) {
    events_.push_back({.time = time_, .kind = kind, .detail = std::string(detail)});
    // events_ keeps every repeat of a missing name; missing_ takes it the first time only.
    if (kind == EventKind::Missing && std::ranges::count(missing_, detail) == 0) missing_.emplace_back(detail);
}

Names Recorder::texts() const {
    Names texts;
    for (const Event& event : events_) texts.push_back(event.text());
    return texts;
}

Names Recorder::details(EventKind kind) const {
    Names details;
    for (const Event& event : events_) {
        if (event.kind == kind) details.push_back(event.detail);
    }
    return details;
}

void Recorder::clear() {
    events_.clear();
    logLines_.clear();
}

}  // namespace support
