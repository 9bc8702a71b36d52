// The motion language of docs/animals.md: named moves, each a few lines that sway, key or swap the parts of a rig.
// A body plan is read first and the rig's own lines after it, so that they change and add to the plan's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/rig/Gesture.h"

namespace bake {

struct Move {
    double seconds = 1;
    int beats = 1;     // how many times the gestures repeat within the move
    std::string like;  // the move that this one builds on, if any
    std::vector<Gesture> gestures;

    // The sum of the gestures on one channel of a part, at a fraction of the move.
    double value(const std::string& part, Channel channel, double fraction) const;
};

class Motion {
public:
    // Throws, naming `origin` and the line, when the text is faulty.
    void read(const std::string& text, const std::string& origin);

    std::vector<std::string> names() const { return names_; }

    // The move with what it is `like` worked in and the gains applied. Throws when there is none of that name.
    Move move(const std::string& name) const;

private:
    void readLine(const std::vector<std::string>& words);
    void beginMove(const std::vector<std::string>& words);
    void closeMove();

    std::vector<std::string> names_;
    std::map<std::string, Move> moves_;
    std::map<std::string, double> gains_;
    Move* open_ = nullptr;
    std::vector<Gesture> pending_;  // the open move's new lines
};

}  // namespace bake
