// Turns the mouse and a touch screen's contacts into numbered fingers.
// Each delivers at most one move a frame: the rubbing games count moves, and a fast mouse sends a thousand a second.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/Geometry.h"

namespace host {

struct FingerEvent {
    enum Phase { kDown, kMove, kUp, kCancel };

    Phase phase = kDown;
    int finger = 0;
    engine::Vec2 point;  // in design units

    bool operator==(const FingerEvent&) const = default;
};

class Fingers {
public:
    static constexpr int kMostFingers = 10;  // any more are ignored

    // As the system names it.
    struct Contact {
        std::int64_t device = 0;
        std::int64_t id = 0;

        bool operator==(const Contact&) const = default;
    };

    explicit Fingers(std::function<void(const FingerEvent&)> deliver) : deliver_(std::move(deliver)) {}

    void press(Contact contact, engine::Vec2 point);
    void move(Contact contact, engine::Vec2 point);
    void release(Contact contact, engine::Vec2 point);
    void cancelAll();

    // Once a frame: delivers the latest place of each finger that has moved.
    void deliverMoves();

private:
    struct Finger {
        Contact contact;
        engine::Vec2 delivered;
        engine::Vec2 latest;
    };

    std::optional<int> find(Contact contact) const;
    void deliverMove(int number);
    void lift(int number, FingerEvent::Phase phase, engine::Vec2 point);

    std::function<void(const FingerEvent&)> deliver_;
    std::array<std::optional<Finger>, kMostFingers> fingers_;
};

}  // namespace host
