// The salon's four customers, in the order of AnimalNo.
#pragma once

#include <array>

#include "salon/StrandTables.h"

// One customer: a picture and the hair that HairSalon adds to it.
struct SalonAnimal {
    const char* portrait = nullptr;
    // Of the portrait only. The strands' roots have positions of their own, so moving one means
    // moving the other.
    engine::Vec2 position;
    Hairdo hairdo;
};

// AnimalNo - 1 is the index, so the yak is number 1 and the penguin number 4. The yak has no fan
// point: its strands stand at rotation 0 unless they bring their own. Each hair colour here is
// also in the colour panel, so a dyed strand can be given its first colour again.
inline constexpr std::array kSalonAnimals{
    SalonAnimal{.portrait = "Hair_Salon_Yak.png",
                .position = {675.73f, 187.32f},
                .hairdo = {.color = {104, 61, 31},
                           .fanPoint = {},
                           .front = strand_tables::kYakFront,
                           .back = strand_tables::kYakBack}},
    SalonAnimal{.portrait = "Hair_Salon_Monkey.png",
                .position = {512, 187.32f},
                .hairdo = {.color = {82, 49, 28},
                           .fanPoint = engine::Vec2{515.7085f, 172.01f},
                           .front = strand_tables::kMonkeyFront,
                           .back = strand_tables::kMonkeyBack}},
    SalonAnimal{.portrait = "Hair_Salon_Lion.png",
                .position = {632, 290},
                .hairdo = {.color = {145, 47, 25},
                           .fanPoint = engine::Vec2{495.0288f, 183.8298f},
                           .front = strand_tables::kLionFront,
                           .back = strand_tables::kLionBack}},
    SalonAnimal{.portrait = "Hair_Salon_Penguin.png",
                .position = {524, 200},
                .hairdo = {.color = {30, 30, 30},
                           .fanPoint = engine::Vec2{445.1119f, 119.4355f},
                           .front = strand_tables::kPenguinFront,
                           .back = strand_tables::kPenguinBack}},
};
