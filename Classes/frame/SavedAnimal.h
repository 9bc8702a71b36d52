// The key under which a game remembers, from one run to the next, which animal it shows.
#pragma once

struct SavedAnimal {
    const char* key;

    // Sets AnimalNo from the key. Anything but an animal's number starts again at 1, and that is written back.
    void load() const;
    // The picture is finished: AnimalNo and the key move on. After the zebra they hold 27 until the next `load`.
    void advance() const;
};

inline constexpr SavedAnimal kDotToDotAnimal{"Connect_Dot"};
inline constexpr SavedAnimal kPuzzleAnimal{"Puzzal"};
inline constexpr SavedAnimal kSpotTheDifferenceAnimal{"Spot_Diffrent"};
