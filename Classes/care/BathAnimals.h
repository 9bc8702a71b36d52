// The bath's four animals: their voices and rooms, and the places in the scene that the tools and the dress-up aim at.
// The baker derives the body masks from this same table.
#pragma once

#include <array>
#include <string_view>

#include "care/BathBubbles.h"

struct BathAnimal {
    static constexpr int kDustCount = 4;
    static constexpr int kDropCount = 10;

    // Tells the body from the room. Animals that share a picture share its place too.
    struct Mask {
        std::string_view picture;
        engine::Vec2 position;
    };

    const BathBubbles& coat;  // also names the animal and says where it stands
    std::string_view bathVoice;
    std::string_view dressUpVoice;
    std::string_view bathroom;
    std::string_view shallows;  // the water in front of the feet, of an animal that stands in a pool
    Mask mask;
    engine::Vec2 capAnchor;
    engine::Vec2 gogglesAnchor;
    std::array<engine::Vec2, kDustCount> dust;
    std::array<engine::Vec2, kDropCount> drops;
};

inline constexpr BathAnimal::Mask kZebraAndLionMask{"Bath_Zebra.png", {502, 370}};

// clang-format off
inline constexpr BathAnimal kBathAnimals[] = {
    {.coat = bathBubbles(1),
     .bathVoice = "Giraffe_Bath.mp3", .dressUpVoice = "Giraffe_Dressup.mp3", .bathroom = "Bathroom_Girraffe.png",
     .shallows = "Shallows_Giraffe.png", .mask = {"Bod_Giraffe.png", {497, 260}},
     .capAnchor = {659.26f, 627.1f}, .gogglesAnchor = {697.2f, 590.16f},
     .dust = {{{376.23f, 185.33f}, {579.39f, 337.08f}, {647.28f, 537.25f}, {521.99f, 207.29f}}},
     .drops = {{{349.8f, 246.73f}, {631.84f, 488.33f}, {563.42f, 366.53f}, {418.16f, 262.2f}, {521.49f, 252.72f},
                {361.28f, 177.84f}, {577.39f, 294.65f}, {453.6f, 232.75f}, {606.85f, 402.97f}, {472.57f, 292.15f}}}},
    {.coat = bathBubbles(2),
     .bathVoice = "Elephant_Bath.mp3", .dressUpVoice = "Elephant_Dressup.mp3", .bathroom = "Bathroom_Elephant.png",
     .shallows = "Shallows_Elephant.png", .mask = {"Bath_Elephant.png", {502, 330}},
     .capAnchor = {409.17f, 550.23f}, .gogglesAnchor = {344.78f, 440.41f},
     .dust = {{{636.3f, 405.96f}, {351.27f, 388.99f}, {495.03f, 457.38f}, {488.54f, 363.03f}}},
     .drops = {{{542.95f, 367.53f}, {421.15f, 499.81f}, {618.33f, 493.32f}, {641.29f, 357.05f}, {474.56f, 332.59f},
                {548.44f, 493.82f}, {590.87f, 364.53f}, {343.78f, 502.31f}, {583.38f, 438.41f}, {652.27f, 284.17f}}}},
    {.coat = bathBubbles(3),
     .bathVoice = "zebra_Bath.mp3", .dressUpVoice = "zebra_Dressup.mp3", .bathroom = "Bathroom_Zebra.png",
     .mask = kZebraAndLionMask,
     .capAnchor = {587.38f, 545.24f}, .gogglesAnchor = {613.33f, 500.81f},
     .dust = {{{468.57f, 323.6f}, {587.38f, 368.03f}, {612.34f, 522.77f}, {594.87f, 253.22f}}},
     .drops = {{{448.61f, 344.57f}, {521.99f, 344.07f}, {593.37f, 387.49f}, {584.38f, 300.64f}, {434.13f, 274.68f},
                {610.34f, 532.76f}, {492.03f, 318.11f}, {553.43f, 361.04f}, {572.4f, 459.38f}, {438.62f, 212.28f}}}},
    {.coat = bathBubbles(4),
     .bathVoice = "Lion_Bath.mp3", .dressUpVoice = "Lion_dressup.mp3", .bathroom = "Bathroom_Lion.png",
     .mask = kZebraAndLionMask,
     .capAnchor = {517.99f, 547.73f}, .gogglesAnchor = {561.42f, 422.94f},
     .dust = {{{453.1f, 333.65f}, {496.53f, 415.02f}, {631.31f, 501.37f}, {572.9f, 313.18f}}},
     .drops = {{{485.05f, 512.35f}, {555.93f, 541.81f}, {487.04f, 436.48f}, {690.71f, 445.96f}, {662.75f, 397.54f},
                {626.81f, 530.83f}, {485.05f, 347.63f}, {516.49f, 382.57f}, {594.87f, 497.88f}, {555.93f, 347.63f}}}},
};
// clang-format on

inline constexpr int kBathAnimalCount = std::size(kBathAnimals);

constexpr const BathAnimal& bathAnimal(int bathAnimalNo) {
    return kBathAnimals[std::clamp(bathAnimalNo, 1, kBathAnimalCount) - 1];
}
