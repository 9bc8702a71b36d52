// The one source of chance. A host seeds it; the same seed gives the same play.
#pragma once

#include <cstdint>
#include <ranges>
#include <utility>

namespace engine {

void seedRandom(std::uint32_t seed);

// Always call it as engine::arc4random: the C library has one too, and that cannot be seeded.
std::uint32_t arc4random();

// 0 to count - 1.
inline int randomBelow(int count) {
    return static_cast<int>(engine::arc4random() % static_cast<std::uint32_t>(count));
}

// low to high, both included.
inline float randomBetween(float low, float high) {
    return low + (high - low) * static_cast<float>(engine::arc4random() / 4294967295.0);
}

void shuffle(std::ranges::random_access_range auto&& items) {
    const auto first = std::ranges::begin(items);
    for (int last = static_cast<int>(std::ranges::ssize(items)) - 1; last > 0; --last) {
        std::ranges::iter_swap(first + last, first + randomBelow(last + 1));
    }
}

}  // namespace engine
