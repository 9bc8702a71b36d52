// The animations queued on a skeleton. Each track plays its queue in order and holds the last frame of its last entry;
// a higher track wins where two move the same thing.
#pragma once

#include <deque>
#include <map>

#include "skeleton/Skeleton.h"

namespace skeleton {

class Tracks {
public:
    // The animation must outlive its entry. A looping entry gives way to the next at the end of a round.
    void add(int track, const Animation& animation, bool loop);
    void clear() { tracks_.clear(); }

    void advance(float seconds);

    // Poses the skeleton afresh, so that nothing is left over from an animation that was cut short.
    void pose(Skeleton& skeleton) const;

    // What the track is playing or holding; null for an empty track.
    const Animation* current(int track) const;
    // The number of entries on the track, the current one included.
    size_t queued(int track) const;

private:
    struct Entry {
        const Animation* animation;
        bool loop;
    };

    struct Track {
        std::deque<Entry> queue;  // never empty
        float time = 0;           // into the first entry

        void advance(float seconds);
        bool hasEnded() const;
    };

    std::map<int, Track> tracks_;
};

}  // namespace skeleton
