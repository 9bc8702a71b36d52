// Keeps the engine's events and log lines for as long as it lives, and answers questions about them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Events.h"

namespace support {

using Names = std::vector<std::string>;

struct Event {
    double time = 0;  // seconds of play
    engine::EventKind kind{};
    std::string detail;

    std::string text() const;  // "sound tap.mp3"
};

class Recorder {
public:
    explicit Recorder(bool printsLog = false);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    void setTime(double seconds) { time_ = seconds; }

    // All of these go back to the last `clear`, oldest first.
    const std::vector<Event>& events() const { return events_; }
    Names texts() const;
    Names details(engine::EventKind kind) const;
    const Names& logLines() const { return logLines_; }
    void clear();

    // Every name that was ever missing, once each. `clear` leaves these.
    const Names& missing() const { return missing_; }
    void forgetMissing() { missing_.clear(); }

private:
    void record(engine::EventKind kind, std::string_view detail);

    double time_ = 0;
    std::vector<Event> events_;
    Names logLines_;
    Names missing_;
};

}  // namespace support
