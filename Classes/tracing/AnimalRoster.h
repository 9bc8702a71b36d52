// The twenty-six animals, one for each letter, numbered from 1 as AnimalNo counts them.
// The mixed-case name is the stem of an animal's skeleton files; the upper-case name is the word that is spelled.
#pragma once

#include <array>
#include <string>
#include <string_view>

// clang-format off
enum Animal {
    kAnt = 1, kBear, kCow, kDuck, kElephant, kFish, kGiraffe, kHen, kIguana, kJaguar, kKangaroo, kLion, kMonkey,
    kNarwhal, kOctopus, kPenguin, kQuail, kRhino, kSnake, kTurtle, kUnicorn, kVulture, kWalrus, kXerus, kYak, kZebra,
};
// clang-format on

inline constexpr int kAnimalCount = kZebra;

namespace AnimalRoster {

inline constexpr std::array<const char*, kAnimalCount> kNames{
    "Ant",    "Bear",     "Cow",     "Duck",    "Elephant", "Fish",    "Giraffe", "Hen",   "Iguana",
    "Jaguar", "Kangaroo", "Lion",    "Monkey",  "Narwhal",  "Octopus", "Penguin", "Quail", "Rhino",
    "Snake",  "Turtle",   "Unicorn", "Vulture", "Walrus",   "Xerus",   "Yak",     "Zebra"};

constexpr bool holds(int animalNo) {
    return animalNo >= kAnt && animalNo <= kZebra;
}

constexpr char capitalLetter(int animalNo) {
    return static_cast<char>('A' + animalNo - 1);
}
constexpr char smallLetter(int animalNo) {
    return static_cast<char>('a' + animalNo - 1);
}

// Both are empty for a number that no animal has.
constexpr const char* mixedName(int animalNo) {
    return holds(animalNo) ? kNames[animalNo - 1] : "";
}

inline std::string upperName(int animalNo) {
    std::string name = mixedName(animalNo);
    for (char& letter : name) {
        if (letter >= 'a') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return name;
}

// The sounds that go with an animal.
inline std::string letterNameVoice(int animalNo) {
    return "Letters_" + std::to_string(animalNo) + ".mp3";
}
inline std::string letterSoundVoice(int animalNo) {
    return capitalLetter(animalNo) + std::string(".mp3");
}
inline std::string nameVoice(int animalNo) {
    return "Object_" + std::to_string(animalNo) + ".mp3";
}
inline std::string callSound(int animalNo) {
    return "Animal_Sfx_" + std::to_string(animalNo) + ".mp3";
}

}  // namespace AnimalRoster
