// The twenty-six animals, one for each letter, numbered from 1 in the order of the alphabet.
// The mixed-case name is also the stem of the animal's skeleton files.
#pragma once

class AnimalRoster {
public:
    static constexpr int kCount = 26;

    static constexpr bool holds(int animalNo) { return animalNo >= 1 && animalNo <= kCount; }

    // Empty for a number that is not on the roster.
    static constexpr const char* mixedName(int animalNo) { return holds(animalNo) ? kNames[animalNo - 1].mixed : ""; }
    static constexpr const char* upperName(int animalNo) { return holds(animalNo) ? kNames[animalNo - 1].upper : ""; }

private:
    struct Name {
        const char* mixed;
        const char* upper;
    };

    static constexpr Name kNames[kCount] = {
        {"Ant", "ANT"},           {"Bear", "BEAR"},       {"Cow", "COW"},           {"Duck", "DUCK"},
        {"Elephant", "ELEPHANT"}, {"Fish", "FISH"},       {"Giraffe", "GIRAFFE"},   {"Hen", "HEN"},
        {"Iguana", "IGUANA"},     {"Jaguar", "JAGUAR"},   {"Kangaroo", "KANGAROO"}, {"Lion", "LION"},
        {"Monkey", "MONKEY"},     {"Narwhal", "NARWHAL"}, {"Octopus", "OCTOPUS"},   {"Penguin", "PENGUIN"},
        {"Quail", "QUAIL"},       {"Rhino", "RHINO"},     {"Snake", "SNAKE"},       {"Turtle", "TURTLE"},
        {"Unicorn", "UNICORN"},   {"Vulture", "VULTURE"}, {"Walrus", "WALRUS"},     {"Xerus", "XERUS"},
        {"Yak", "YAK"},           {"Zebra", "ZEBRA"}};
};
