/*
 * Plays queued animations along each track and lays the results over one another on a skeleton;
 * every track in the map holds at least one entry, which is what lets the code read the front
 * freely.
 */
#include "skeleton/Tracks.h"

#include <cmath>

namespace skeleton {

void Tracks::add(int track, const Animation& animation, bool loop) {
    Track& chosen = tracks_[track];
    // An entry merely held at its end is dropped, so current() and pose() turn to the new one at
    // once.
    if (chosen.hasEnded()) chosen = {};
    chosen.queue.push_back({&animation, loop});
}

void Tracks::advance(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return;
    for (auto& [number, track] : tracks_) track.advance(seconds);
}

void Tracks::pose(Skeleton& skeleton) const {
    skeleton.relax();
    for (const auto& [number, track] : tracks_) skeleton.apply(*track.queue.front().animation, track.time);
}

const Animation* Tracks::current(int track) const {
    return tracks_.contains(track) ? tracks_.at(track).queue.front().animation : nullptr;
}

size_t Tracks::queued(int track) const {
    return tracks_.contains(track) ? tracks_.at(track).queue.size() : 0;
}

void Tracks::Track::advance(float seconds) {
    time += seconds;
    while (queue.size() > 1 && time >= queue.front().animation->duration) {
        time -= queue.front().animation->duration;
        queue.pop_front();
    }
    const float duration = queue.front().animation->duration;
    // A loop of 1.5 s at 1.7 s goes on from 0.2 s. Zero durations are held, since fmod by 0 gives
    // NaN.
    if (time >= duration) time = queue.front().loop && duration > 0 ? std::fmod(time, duration) : duration;
}

bool Tracks::Track::hasEnded() const {
    return queue.size() == 1 && time >= queue.front().animation->duration;
}

}  // namespace skeleton
