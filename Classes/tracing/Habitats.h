// The pictures that make up each animal's home, shared by the letter cards, the feeding game and the doctor.
// A scene adds them in this order: back, its own glitter and clouds, front, the animal (z 2), cover.
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

struct HabitatPicture {
    std::string_view file{};  // empty where the habitat has no such picture
    engine::Vec2 position{512, 384};
    int z = 0;

    constexpr bool exists() const { return !file.empty(); }
};

struct Habitat {
    HabitatPicture back;     // the sky, or the whole place where there is no sky
    HabitatPicture front{};  // the land, behind the animal
    HabitatPicture cover{};  // in front of the animal: the duck's water, the hen's nest, the xerus's mound
    bool hasSky = true;      // clouds can drift between back and front
};

inline constexpr HabitatPicture kDaySky{"Food_View1_bg_2.png"};
inline constexpr HabitatPicture kMorningSky{"Food_Bear_Sky.png"};
inline constexpr HabitatPicture kPastelSky{"Food_Unicorn_Sky.png"};

// clang-format off
inline constexpr Habitat kHabitats[] = {
    // Ant
    {.back = kDaySky, .front = {"Food_View1_bg_1.png"}},
    // Bear
    {.back = kMorningSky, .front = {"Food_Bear_Background.png"}},
    // Cow
    {.back = kMorningSky, .front = {"Food_Cow_Background.png"}},
    // Duck
    {.back = kDaySky,
     .front = {"Food_Duck_Background.png"},
     .cover = {.file = "Food_Duck_Water.png", .position = {512, 339}, .z = 2}},
    // Elephant
    {.back = kDaySky, .front = {"Food_Elephant_Background.png"}},
    // Fish
    {.back = {"Food_Fish_Background.png"}, .hasSky = false},
    // Giraffe
    {.back = kDaySky, .front = {"Food_Giraffe_Background.png"}},
    // Hen
    {.back = kDaySky, .front = {"Food_Hen_Background.png"}, .cover = {.file = "Part_Hen_Background.png", .z = 4}},
    // Iguana
    {.back = kDaySky, .front = {"Food_Iguana_Background.png"}},
    // Jaguar
    {.back = kDaySky, .front = {"Food_jaguar_Background.png"}},
    // Kangaroo
    {.back = kDaySky, .front = {"Food_kangaroo_Background.png"}},
    // Lion
    {.back = kDaySky, .front = {"Food_lion_Background.png"}},
    // Monkey
    {.back = kDaySky, .front = {"Food_Monkey_Background.png"}},
    // Narwhal
    {.back = {"Food_Fish_Background.png"}, .hasSky = false},
    // Octopus
    {.back = {"Food_Fish_Background.png"}, .hasSky = false},
    // Penguin
    {.back = {"Food_Penguin_Background.png"}, .hasSky = false},
    // Quail
    {.back = kMorningSky, .front = {"Food_Quail_Background.png"}},
    // Rhino
    {.back = kMorningSky, .front = {"Food_Rhino_Background.png"}},
    // Snake
    {.back = kDaySky, .front = {"Food_Snake_Background.png"}},
    // Turtle
    {.back = kPastelSky, .front = {"Food_Turtle_Background.png"}},
    // Unicorn
    {.back = kPastelSky, .front = {"Food_Unicorn_Background.png"}},
    // Vulture
    {.back = kMorningSky, .front = {"Food_vulture_Background.png"}},
    // Walrus
    {.back = {"Food_Walrus_Background.png", {512, 344}}, .front = {"Food_Walrus_Background.png"}, .hasSky = false},
    // Xerus
    {.back = {"Food_Xerus_Background.png"},
     .cover = {.file = "Food_Xerus_Backgroundpart.png", .z = 3},
     .hasSky = false},
    // Yak
    {.back = kPastelSky, .front = {"food_Yak_Background.png"}},
    // Zebra
    {.back = kPastelSky, .front = {"Food_Zebra_Background.png"}},
};
// clang-format on

constexpr const Habitat& habitat(int animalNo) {
    return kHabitats[animalNo - 1];
}
