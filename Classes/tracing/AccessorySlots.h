// The slots of an animal's skeleton that belong to the bath, the dress-up or the doctor. Every other scene hides them.
#pragma once

#include <string>
#include <vector>

#include "tracing/AnimalRoster.h"

namespace AccessorySlots {

struct Row {
    Animal animal;
    std::string_view name;
    int count = 0;  // the slots are `name` followed by 1 to count; 0 for a single slot of that very name
};

inline constexpr std::string_view kRedEye = "Eye_Red";

// clang-format off
inline constexpr Row kRows[] = {
    {kAnt, kRedEye},
    {kDuck, "Dust_", 4},
    {kElephant, "Dust_", 4}, {kElephant, "Bubble", 57}, {kElephant, "Cap_", 10}, {kElephant, "Goggles_", 10},
    {kGiraffe, "Dust_", 4}, {kGiraffe, "Bubble", 49}, {kGiraffe, "Cap_", 10}, {kGiraffe, "Goggles_", 10},
    {kJaguar, "Leaf_", 10},
    {kLion, "Dust_", 4}, {kLion, "Bubble", 135}, {kLion, "Cap_", 10}, {kLion, "Goggles_", 10},
    {kLion, "Water_Front"}, {kLion, "Water_Back"}, {kLion, "Tub_Front"}, {kLion, "Tub_Back"},
    {kMonkey, "Ear_Left_2"},
    {kQuail, "Glass_", 4}, {kQuail, "Blood_", 2},
    {kZebra, "Dust_", 4}, {kZebra, "Bubble", 88}, {kZebra, "Cap_", 10}, {kZebra, "Goggles_", 10},
};
// clang-format on

inline std::vector<std::string> of(int animalNo) {
    std::vector<std::string> slots;
    for (const Row& row : kRows) {
        if (row.animal != animalNo) continue;
        if (row.count == 0) slots.emplace_back(row.name);
        for (int i = 1; i <= row.count; ++i) slots.push_back(std::string(row.name) + std::to_string(i));
    }
    return slots;
}

}  // namespace AccessorySlots
