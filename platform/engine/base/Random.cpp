/*
 * Keeps one Mersenne Twister for the process, seeded from std::random_device until seedRandom
 * restarts its sequence.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 source{std::random_device{}()};

}  // namespace

void seedRandom(std::uint32_t seed) {
    source.seed(seed);
}

std::uint32_t arc4random() {
    return static_cast<std::uint32_t>(source());
}

}  // namespace engine
