// What the feeding game knows of each animal: where it stands, where its mouth is, and what it will and will not eat.
// Its scenery is in tracing/Habitats.h.
#pragma once

#include <array>
#include <optional>

#include "engine/base/Geometry.h"
#include "tracing/Placement.h"

// The values are the numbers in the foods' picture names.
enum class Food {
    // The first value is fixed at 1 and the others count up from it, so the order of this list is
    // part of the picture names. Strawberry is 4 and is shown with Foodthumb_4.png and
    // FoodView_UseFood4.png. A new food belongs at the end, since one put in the middle would
    // renumber all that follow.
    Pizza = 1,
    Grass,
    Worm,
    Strawberry,
    Honey,
    Lettuce,
    // Like Pizza, this is no animal's right food in the table below, so it is offered only as a
    // wrong choice.
    IceCream,
    Watermelon,
    Shrimp,
    Meat,
    Twig,
    // The food, not the animal of the same name. It is the right food of Jaguar, Octopus, Penguin
    // and Walrus.
    Fish,
    Banana,
    Seeds,
    Mouse,
    Cupcake,
    // The last value, 17.
    Acorn
};

// Chooses the particles that run in the scene for as long as the game is shown. FoodView adds
// Glitter between the back and the front picture of the habitat, and Snow between the front and
// the cover. None adds nothing.
enum class FeedingEffect { None, Glitter, Snow };

// The particles that fly from the mouth during a meal.
struct Crumbs {
    // Given to the particles both as their start colour and as the colour of the whole node. It is
    // set per animal to suit the right food, the only food that is ever eaten: the four animals
    // fed on worms share one tint, and so do the four fed on fish.
    engine::Color tint;
    // Zero shows the crumbs at once. Any positive value creates them hidden and shows them after
    // the wait, as with the 0.8 seconds of Elephant, Snake and Xerus. The wait is not added to the
    // length of the meal.
    float delay = 0;        // seconds before they show
    // Added to the mouth's position in the scene, so it is not mirrored or scaled with the animal.
    // Xerus has its mouth at (594.84, 509.82) and an offset of (10, -35), so its crumbs start at
    // (604.84, 474.82).
    engine::Vec2 offset{};  // from the mouth
};

// One row of the table, holding constants only. The state of a game in progress, such as the food
// being carried, is kept by the view, and the same row serves every visit to the animal.
struct Feeding {
    // A negative x scale mirrors the skeleton, so that the animal faces the other way. Ant, at
    // -0.52 by 0.52, keeps its proportions because both numbers have the same size.
    Placement animal;
    // Given in the coordinates of the scene, not of the skeleton. The view puts a marker sprite
    // here, and a food counts as fed when its picture overlaps that marker at the end of the
    // touch. The crumbs start from here too. If the animal is moved or rescaled, this point must
    // be changed with it, because it does not follow the placement.
    engine::Vec2 mouth;  // the centre of the mouth marker
    FeedingEffect effect;
    // Set by hand for each animal, since nothing measures the refusal animation here. Too short a
    // value would send the animal back to idle before its refusal has played out. Giving the right
    // food during this time cancels the wait.
    float refusalDelay;  // seconds from a wrong food to the return to idle
    // Must not appear among the wrong foods as well, or it could be offered in two places at once.
    // No row of the table breaks this rule.
    Food rightFood;
    // Three of these are drawn for a game and one of the three gives way to the right food, so the
    // child sees two of them at a time. A row must name all seven: entries left out would become
    // 0, which is no Food and would ask for a picture numbered 0.
    std::array<Food, 7> wrongFoods;
    // Read only when the animal does not slurp, so the tint in Bear's row has no effect on its
    // meal.
    Crumbs crumbs;
    // The syrup sound plays for 1.1 seconds before the chewing takes over, so the Eat animation of
    // such an animal has to last longer than that.
    bool slurps = false;                   // eats with the syrup sound, and drops no crumbs
    // Left empty, there is no splash. The test is for presence and not for a value, so a point at
    // the origin would still splash. Only Duck has one, and it is used for the greeting as well as
    // for a tap.
    std::optional<engine::Vec2> splash{};  // where the water splashes when the animal calls

    // Worked out from the placement at each call rather than stored, so there is no second copy of
    // the mouth to keep in step when a row is edited.
    constexpr engine::Vec2 mouthInSkeleton() const { return animal.toSkeleton(mouth); }
};

// clang-format off
inline constexpr Feeding kFeedings[] = {
    // Ant
    {.animal = {.position = {325.31f, 214.28f}, .scale = {-0.52f, 0.52f}},
     .mouth = {524.48f, 385}, .effect = FeedingEffect::Glitter, .refusalDelay = 1.67f,
     .rightFood = Food::Strawberry,
     .wrongFoods = {Food::Pizza, Food::Lettuce, Food::IceCream, Food::Shrimp, Food::Meat, Food::Fish, Food::Cupcake},
     .crumbs = {.tint = {232, 46, 39}}},
    // Bear
    {.animal = {.position = {255.92f, 328.09f}, .scale = {-0.52f, 0.52f}},
     .mouth = {377.72f, 508.8f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2,
     .rightFood = Food::Honey,
     .wrongFoods = {Food::Seeds, Food::Mouse, Food::Pizza, Food::Lettuce, Food::IceCream, Food::Meat, Food::Cupcake},
     .crumbs = {.tint = {72, 152, 5}},
     .slurps = true},
    // Cow
    {.animal = {.position = {260.49f, 206.71f}, .scale = {-0.72f, 0.72f}},
     .mouth = {509.2f, 441.43f}, .effect = FeedingEffect::Glitter, .refusalDelay = 3.33f,
     .rightFood = Food::Grass,
     .wrongFoods = {Food::Pizza, Food::Worm, Food::Shrimp, Food::Meat, Food::Fish, Food::Mouse, Food::Cupcake},
     .crumbs = {.tint = {72, 152, 5}}},
    // Duck
    {.animal = {.position = {385.21f, -25}, .scale = {0.86f, 0.86f}},
     .mouth = {538.96f, 397.98f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2,
     .rightFood = Food::Worm,
     .wrongFoods = {Food::Strawberry, Food::Honey, Food::Lettuce, Food::Twig, Food::Banana, Food::Grass, Food::Pizza},
     .crumbs = {.tint = {252, 127, 137}},
     .splash = engine::Vec2{713.1f, 190}},
    // Elephant
    {.animal = {.position = {344.28f, 151.38f}, .scale = {-0.86f, 0.86f}},
     .mouth = {538.96f, 397.98f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2.67f,
     .rightFood = Food::Watermelon,
     .wrongFoods = {Food::Pizza, Food::Shrimp, Food::Meat, Food::Fish, Food::Mouse, Food::Cupcake, Food::Worm},
     .crumbs = {.tint = {207, 0, 6}, .delay = 0.8f}},
    // Fish
    {.animal = {.position = {320.32f, 188.32f}, .scale = {-0.7f, 0.7f}},
     .mouth = {594.87f, 352.05f}, .effect = FeedingEffect::None, .refusalDelay = 1.67f,
     .rightFood = Food::Worm,
     .wrongFoods = {Food::Grass, Food::Strawberry, Food::Honey, Food::Lettuce, Food::Watermelon, Food::Twig,
                    Food::Seeds},
     .crumbs = {.tint = {252, 127, 137}}},
    // Giraffe
    {.animal = {.position = {311.33f, 72.51f}, .scale = {1, 1}},
     .mouth = {541.95f, 590.66f}, .effect = FeedingEffect::Glitter, .refusalDelay = 3,
     .rightFood = Food::Twig,
     .wrongFoods = {Food::Pizza, Food::Worm, Food::Mouse, Food::Cupcake, Food::Acorn, Food::Shrimp, Food::Meat},
     .crumbs = {.tint = {22, 168, 3}}},
    // Hen
    {.animal = {.position = {240.45f, 311.12f}, .scale = {-0.7f, 0.7f}},
     .mouth = {312.33f, 663.54f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2,
     .rightFood = Food::Worm,
     .wrongFoods = {Food::Pizza, Food::Honey, Food::Mouse, Food::Cupcake, Food::Acorn, Food::Shrimp, Food::Banana},
     .crumbs = {.tint = {252, 127, 137}}},
    // Iguana
    {.animal = {.position = {318.32f, 208.29f}, .scale = {-0.6f, 0.6f}},
     .mouth = {537.96f, 454.88f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2.67f,
     .rightFood = Food::Lettuce,
     .wrongFoods = {Food::Pizza, Food::Seeds, Food::Honey, Food::Shrimp, Food::Meat, Food::Fish, Food::Seeds},
     .crumbs = {.tint = {119, 198, 29}}},
    // Jaguar
    {.animal = {.position = {350.27f, 129.42f}, .scale = {0.75f, 0.75f}},
     .mouth = {679.72f, 432.92f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2.67f,
     .rightFood = Food::Fish,
     .wrongFoods = {Food::Grass, Food::Strawberry, Food::Honey, Food::Lettuce, Food::Twig, Food::Banana, Food::Cupcake},
     .crumbs = {.tint = {169, 172, 189}}},
    // Kangaroo
    {.animal = {.position = {370.23f, 122.43f}, .scale = {-0.85f, 0.85f}},
     .mouth = {442.12f, 555.72f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2,
     .rightFood = Food::Grass,
     .wrongFoods = {Food::Pizza, Food::Worm, Food::Shrimp, Food::Meat, Food::Fish, Food::Mouse, Food::Acorn},
     .crumbs = {.tint = {72, 152, 5}}},
    // Lion
    {.animal = {.position = {319.32f, 182.33f}, .scale = {0.75f, 0.75f}},
     .mouth = {446.11f, 384}, .effect = FeedingEffect::Glitter, .refusalDelay = 3.33f,
     .rightFood = Food::Meat,
     .wrongFoods = {Food::Grass, Food::Strawberry, Food::Honey, Food::Lettuce, Food::IceCream, Food::Watermelon,
                    Food::Twig},
     .crumbs = {.tint = {225, 150, 73}}},
    // Monkey
    {.animal = {.position = {485.05f, 148.39f}, .scale = {0.85f, 0.85f}},
     .mouth = {466.08f, 468.86f}, .effect = FeedingEffect::Glitter, .refusalDelay = 3.33f,
     .rightFood = Food::Banana,
     .wrongFoods = {Food::Pizza, Food::Worm, Food::Shrimp, Food::Meat, Food::Fish, Food::Mouse, Food::Cupcake},
     .crumbs = {.tint = {255, 255, 131}}},
    // Narwhal
    {.animal = {.position = {294.36f, 142.4f}, .scale = {-0.8f, 0.8f}},
     .mouth = {565.91f, 442.9f}, .effect = FeedingEffect::None, .refusalDelay = 2.67f,
     .rightFood = Food::Shrimp,
     .wrongFoods = {Food::Grass, Food::Strawberry, Food::Honey, Food::Lettuce, Food::IceCream, Food::Banana,
                    Food::Twig},
     .crumbs = {.tint = {253, 157, 80}}},
    // Octopus
    {.animal = {.position = {480.05f, 67.52f}, .scale = {1, 1}},
     .mouth = {441.12f, 449.89f}, .effect = FeedingEffect::None, .refusalDelay = 2,
     .rightFood = Food::Fish,
     .wrongFoods = {Food::Mouse, Food::Cupcake, Food::Acorn, Food::Seeds, Food::IceCream, Food::Banana, Food::Twig},
     .crumbs = {.tint = {169, 172, 189}}},
    // Penguin
    {.animal = {.position = {441.12f, 186.32f}, .scale = {-0.8f, 0.8f}},
     .mouth = {472.07f, 555.72f}, .effect = FeedingEffect::Snow, .refusalDelay = 2,
     .rightFood = Food::Fish,
     .wrongFoods = {Food::Mouse, Food::Cupcake, Food::Acorn, Food::Seeds, Food::IceCream, Food::Banana, Food::Twig},
     .crumbs = {.tint = {169, 172, 189}}},
    // Quail
    {.animal = {.position = {415.16f, 122.43f}, .scale = {0.8f, 0.8f}},
     .mouth = {605.85f, 531.76f}, .effect = FeedingEffect::None, .refusalDelay = 3.33f,
     .rightFood = Food::Seeds,
     .wrongFoods = {Food::Shrimp, Food::Meat, Food::Fish, Food::Honey, Food::Pizza, Food::Mouse, Food::Cupcake},
     .crumbs = {.tint = {185, 125, 45}}},
    // Rhino
    {.animal = {.position = {330.3f, 91.48f}, .scale = {-0.9f, 0.9f}},
     .mouth = {623.82f, 326.1f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2.67f,
     .rightFood = Food::Grass,
     .wrongFoods = {Food::Shrimp, Food::Meat, Food::Fish, Food::Honey, Food::Pizza, Food::Cupcake, Food::IceCream},
     .crumbs = {.tint = {72, 152, 5}}},
    // Snake
    {.animal = {.position = {407.17f, 215.28f}, .scale = {0.75f, 0.75f}},
     .mouth = {453.1f, 478.84f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2.67f,
     .rightFood = Food::Mouse,
     .wrongFoods = {Food::Strawberry, Food::Lettuce, Food::Watermelon, Food::Honey, Food::Pizza, Food::Cupcake,
                    Food::Banana},
     .crumbs = {.tint = {95, 111, 126}, .delay = 0.8f}},
    // Turtle
    {.animal = {.position = {301.35f, 216.28f}, .scale = {-0.6f, 0.6f}},
     .mouth = {447.11f, 449.89f}, .effect = FeedingEffect::Glitter, .refusalDelay = 3.67f,
     .rightFood = Food::Lettuce,
     .wrongFoods = {Food::Shrimp, Food::Meat, Food::Fish, Food::Honey, Food::Seeds, Food::Mouse, Food::Cupcake},
     .crumbs = {.tint = {119, 198, 29}}},
    // Unicorn
    {.animal = {.position = {396.19f, 117.44f}, .scale = {-0.9f, 0.9f}},
     .mouth = {587.88f, 417.94f}, .effect = FeedingEffect::Glitter, .refusalDelay = 3.67f,
     .rightFood = Food::Cupcake,
     .wrongFoods = {Food::Shrimp, Food::Meat, Food::Fish, Food::Honey, Food::Pizza, Food::Mouse, Food::Acorn},
     .crumbs = {.tint = {232, 51, 127}}},
    // Vulture
    {.animal = {.position = {225.47f, 255.21f}, .scale = {-0.8f, 0.8f}},
     .mouth = {495.03f, 599.65f}, .effect = FeedingEffect::Glitter, .refusalDelay = 4,
     .rightFood = Food::Worm,
     .wrongFoods = {Food::Grass, Food::Strawberry, Food::Lettuce, Food::Honey, Food::Watermelon, Food::Banana,
                    Food::Twig},
     .crumbs = {.tint = {252, 127, 137}}},
    // Walrus
    {.animal = {.position = {402.18f, 183.33f}, .scale = {-0.8f, 0.8f}},
     .mouth = {609.84f, 494.82f}, .effect = FeedingEffect::Snow, .refusalDelay = 2.67f,
     .rightFood = Food::Fish,
     .wrongFoods = {Food::Seeds, Food::Mouse, Food::Cupcake, Food::Honey, Food::Watermelon, Food::Banana, Food::Twig},
     .crumbs = {.tint = {169, 172, 189}}},
    // Xerus
    {.animal = {.position = {509.01f, 110.45f}, .scale = {-0.7f, 0.7f}},
     .mouth = {594.84f, 509.82f}, .effect = FeedingEffect::None, .refusalDelay = 3.67f,
     .rightFood = Food::Acorn,
     .wrongFoods = {Food::Worm, Food::Shrimp, Food::Meat, Food::Fish, Food::Mouse, Food::Honey, Food::Pizza},
     .crumbs = {.tint = {180, 102, 66}, .delay = 0.8f, .offset = {10, -35}}},
    // Yak
    {.animal = {.position = {308.34f, 117.44f}, .scale = {-0.78f, 0.78f}},
     .mouth = {461.58f, 372.02f}, .effect = FeedingEffect::Glitter, .refusalDelay = 3.67f,
     .rightFood = Food::Grass,
     .wrongFoods = {Food::Worm, Food::Shrimp, Food::Meat, Food::Fish, Food::Acorn, Food::Honey, Food::Pizza},
     .crumbs = {.tint = {72, 152, 5}}},
    // Zebra
    {.animal = {.position = {330.3f, 70.02f}, .scale = {0.9f, 0.9f}},
     .mouth = {480.05f, 427.43f}, .effect = FeedingEffect::Glitter, .refusalDelay = 2.5f,
     .rightFood = Food::Grass,
     .wrongFoods = {Food::Worm, Food::Shrimp, Food::Meat, Food::Fish, Food::Acorn, Food::Honey, Food::Pizza},
     .crumbs = {.tint = {72, 152, 5}}},
};
// clang-format on

constexpr const Feeding& feeding(int animalNo) {
    // Animal numbers count from 1, so 1 gives Ant at index 0 and 26 gives Zebra at index 25. The
    // number must lie within 1 to 26, as it is not checked. The order of the rows is therefore the
    // numbering, and a row put in the middle would shift every animal after it. The reference
    // stays valid for the whole run, because the table is a constant with static lifetime.
    return kFeedings[animalNo - 1];
}
