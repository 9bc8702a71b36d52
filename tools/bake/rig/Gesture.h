// One line of a move: what one channel of one part does over time.
// It starts and ends at rest, unless it has a key of its own at 0 or at 100.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace bake {

enum class Channel { Turn, Forward, Up, Wide, Tall, Size, Squash, Fade, Show, Hide };

// Times are fractions of one beat of the move.
struct Gesture {
    enum class Shape { Keys, Wave, Hop, Lift, Spans };

    struct Key {
        double time;
        double value;
    };

    struct Span {
        double from = 0;
        double to = 1;
    };

    std::string part;
    Channel channel = Channel::Turn;
    Shape shape = Shape::Keys;
    std::vector<Key> keys;
    std::vector<Span> spans;
    double amount = 1;
    double cycles = 1;
    double lag = 0;  // in cycles
    Span window;
    double gain = 1;

    // Reads what follows the part's name on a line; throws when it is faulty.
    static Gesture parse(std::span<const std::string> words);

    // At a fraction of the whole move. Spans give 1 inside and 0 outside.
    double value(double fraction, int beats) const;
};

}  // namespace bake
