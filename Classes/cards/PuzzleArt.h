// The names of a puzzle's pictures, which the baker writes and the scene loads. Animals and pieces count from 1.
#pragma once

#include <string>

#include "engine/base/Format.h"

namespace PuzzleArt {

inline std::string shadow(int animalNo) {
    return engine::format("Puzzal_Shadow_%d.png", animalNo);
}
inline std::string stroke(int animalNo) {
    return engine::format("Puzzal_Stroke_%d.png", animalNo);
}
inline std::string piece(int animalNo, int number) {
    return engine::format("Puzzal%d_object_%d.png", animalNo, number);
}
inline std::string thumb(int animalNo, int number) {
    return engine::format("Puzzal%d_Thumb_%d.png", animalNo, number);
}

}  // namespace PuzzleArt
