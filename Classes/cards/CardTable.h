// How each animal comes on to its letter card, where it ends up, and how the clouds drift behind it.
// Its scenery is in tracing/Habitats.h; the glitter and the clouds run wherever that has a sky.
#pragma once

#include <optional>
#include <variant>

#include "engine/base/Geometry.h"
#include "tracing/Placement.h"

// The animal walks in from the left, level with its place, and reacts on arriving.
struct WalkIn {
    static constexpr float kStartX = -400;

    int walks;  // how many times "Walk" plays
    float seconds;
};

// The animal is in its place from the start.
struct PopUp {
    static constexpr float kGrowSeconds = 0.5f;

    bool grows = true;           // from no height to its full height
    float reactionDelay = 1.8f;  // seconds from the card's opening
};

using HabitatEntrance = std::variant<WalkIn, PopUp>;

struct CardCloud {
    float height;
    float out;  // seconds to cross the sky
    float back;
};

struct LetterCardHabitat {
    Placement animal;
    HabitatEntrance entrance;
    CardCloud clouds[2] = {{.height = 690, .out = 16, .back = 16}, {.height = 720, .out = 16, .back = 16}};
    std::optional<engine::Vec2> splash{};  // where the water splashes during the reaction
};

// clang-format off
inline constexpr LetterCardHabitat kLetterCardHabitats[] = {
    // Ant
    {.animal = {.position = {325.31f, 214.28f}, .scale = {-0.52f, 0.52f}},
     .entrance = WalkIn{.walks = 2, .seconds = 2.5f},
     .clouds = {{.height = 690, .out = 15, .back = 16}, {.height = 720, .out = 16, .back = 15}}},
    // Bear
    {.animal = {.position = {255.92f, 328.09f}, .scale = {-0.52f, 0.52f}},
     .entrance = PopUp{},
     .clouds = {{.height = 690, .out = 15, .back = 16}, {.height = 720, .out = 15, .back = 16}}},
    // Cow
    {.animal = {.position = {295.49f, 226.71f}, .scale = {-0.7f, 0.7f}},
     .entrance = PopUp{},
     .clouds = {{.height = 600, .out = 15, .back = 16}, {.height = 700, .out = 16, .back = 16}}},
    // Duck
    {.animal = {.position = {385.21f, -25}, .scale = {0.86f, 0.86f}},
     .entrance = PopUp{.grows = false},
     .clouds = {{.height = 690, .out = 16, .back = 16}, {.height = 720, .out = 16, .back = 166}},
     .splash = engine::Vec2{698.1f, 217}},
    // Elephant
    {.animal = {.position = {264.28f, 151.38f}, .scale = {-0.76f, 0.76f}},
     .entrance = WalkIn{.walks = 1, .seconds = 3.2f}},
    // Fish
    {.animal = {.position = {320.32f, 188.32f}, .scale = {-0.7f, 0.7f}},
     .entrance = PopUp{}},
    // Giraffe
    {.animal = {.position = {311.33f, 72.51f}, .scale = {1, 1}},
     .entrance = WalkIn{.walks = 2, .seconds = 2.66f}},
    // Hen
    {.animal = {.position = {240.45f, 311.12f}, .scale = {-0.7f, 0.7f}},
     .entrance = PopUp{}},
    // Iguana
    {.animal = {.position = {318.32f, 208.29f}, .scale = {-0.6f, 0.6f}},
     .entrance = PopUp{}},
    // Jaguar
    {.animal = {.position = {350.27f, 129.42f}, .scale = {0.75f, 0.75f}},
     .entrance = WalkIn{.walks = 2, .seconds = 2.66f}},
    // Kangaroo
    {.animal = {.position = {370.23f, 122.43f}, .scale = {-0.85f, 0.85f}},
     .entrance = WalkIn{.walks = 1, .seconds = 3}},
    // Lion
    {.animal = {.position = {319.32f, 182.33f}, .scale = {0.75f, 0.75f}},
     .entrance = WalkIn{.walks = 1, .seconds = 4}},
    // Monkey
    {.animal = {.position = {485.05f, 148.39f}, .scale = {0.85f, 0.85f}},
     .entrance = PopUp{}},
    // Narwhal
    {.animal = {.position = {294.36f, 142.4f}, .scale = {-0.8f, 0.8f}},
     .entrance = PopUp{.reactionDelay = 2.2f}},
    // Octopus
    {.animal = {.position = {480.05f, 67.52f}, .scale = {1, 1}},
     .entrance = PopUp{}},
    // Penguin
    {.animal = {.position = {441.12f, 186.32f}, .scale = {-0.8f, 0.8f}},
     .entrance = PopUp{}},
    // Quail
    {.animal = {.position = {415.16f, 122.43f}, .scale = {0.8f, 0.8f}},
     .entrance = WalkIn{.walks = 2, .seconds = 2.66f}},
    // Rhino
    {.animal = {.position = {300.3f, 91.48f}, .scale = {-0.8f, 0.8f}},
     .entrance = PopUp{}},
    // Snake
    {.animal = {.position = {407.17f, 215.28f}, .scale = {0.75f, 0.75f}},
     .entrance = PopUp{}},
    // Turtle
    {.animal = {.position = {301.35f, 216.28f}, .scale = {-0.6f, 0.6f}},
     .entrance = WalkIn{.walks = 2, .seconds = 2.66f}},
    // Unicorn
    {.animal = {.position = {396.19f, 117.44f}, .scale = {-0.9f, 0.9f}},
     .entrance = WalkIn{.walks = 1, .seconds = 3.33f}},
    // Vulture
    {.animal = {.position = {225.47f, 255.21f}, .scale = {-0.8f, 0.8f}},
     .entrance = PopUp{}},
    // Walrus
    {.animal = {.position = {402.18f, 183.33f}, .scale = {-0.8f, 0.8f}},
     .entrance = PopUp{.grows = false}},
    // Xerus
    {.animal = {.position = {509.01f, 110.45f}, .scale = {-0.7f, 0.7f}},
     .entrance = PopUp{.grows = false}},
    // Yak
    {.animal = {.position = {308.34f, 117.44f}, .scale = {-0.78f, 0.78f}},
     .entrance = WalkIn{.walks = 1, .seconds = 4}},
    // Zebra
    {.animal = {.position = {330.3f, 70.02f}, .scale = {0.9f, 0.9f}},
     .entrance = WalkIn{.walks = 3, .seconds = 3}},
};
// clang-format on

constexpr const LetterCardHabitat& letterCardHabitat(int animalNo) {
    return kLetterCardHabitats[animalNo - 1];
}
