/*
 * Keeps a table of slots in which a finger's number is the index of its slot, so a number is used
 * again once its finger has lifted. Moves are only noted, until deliverMoves() or a release passes
 * on the latest.
 */
#include "host/Fingers.h"

namespace host {

using engine::Vec2;

void Fingers::press(Contact contact, Vec2 point) {
    // A contact that is pressed while still down has lost its release; the old finger is cancelled
    // before a new one begins.
    if (const auto stale = find(contact)) lift(*stale, FingerEvent::kCancel, point);
    const auto free = std::ranges::find_if(fingers_, [](const auto& finger) { return !finger; });
    if (free == fingers_.end()) return;
    *free = Finger{.contact = contact, .delivered = point, .latest = point};
    deliver_({FingerEvent::kDown, static_cast<int>(free - fingers_.begin()), point});
}

void Fingers::move(Contact contact, Vec2 point) {
    if (const auto number = find(contact)) fingers_[*number]->latest = point;
}

void Fingers::release(Contact contact, Vec2 point) {
    const auto number = find(contact);
    if (!number) return;
    deliverMove(*number);  // or what is dragged would be dropped short of the finger
    lift(*number, FingerEvent::kUp, point);
}

void Fingers::cancelAll() {
    for (int number = 0; number < kMostFingers; ++number) {
        // Ends at the last place the listener knows; a move still waiting is dropped.
        if (fingers_[number]) lift(number, FingerEvent::kCancel, fingers_[number]->delivered);
    }
}

void Fingers::deliverMoves() {
    for (int number = 0; number < kMostFingers; ++number) {
        if (fingers_[number]) deliverMove(number);
    }
}

std::optional<int> Fingers::find(Contact contact) const {
    for (int number = 0; number < kMostFingers; ++number) {
        if (fingers_[number] && fingers_[number]->contact == contact) return number;
    }
    return std::nullopt;
}

void Fingers::deliverMove(int number) {
    Finger& finger = *fingers_[number];
    // A finger that went away and came back within one frame delivers nothing.
    if (finger.delivered == finger.latest) return;
    finger.delivered = finger.latest;
    deliver_({FingerEvent::kMove, number, finger.latest});
}

void Fingers::lift(int number, FingerEvent::Phase phase, Vec2 point) {
    // Freed before the callback, which therefore finds the finger already gone.
    fingers_[number].reset();
    deliver_({phase, number, point});
}

}  // namespace host
