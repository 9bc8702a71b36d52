// The picture puzzle's board of each animal: where its pieces belong and where the finished animal stands.
// The baker cuts the pieces from this same table.
#pragma once

#include "engine/base/Geometry.h"
#include "tracing/Placement.h"

// One animal's row of the table below. The rows use designated initialisers, which C++ accepts
// only in the order of declaration, so moving a member here means moving it in all the rows as
// well. A member that a row leaves out takes its default: only the Vulture states boardRise, and
// the others have 0. The art positions and the targets are handed to addSprite unchanged by
// Puzzal_View, so they are in the layer's own coordinates and not relative to the animal.
struct PuzzleBoard {
    // Length of the targets array, and so the upper limit for pieceCount. Cow, Iguana and Rhino
    // fill all 14 places, while Turtle uses 6 and leaves 8 empty. A row with 15 centres does not
    // compile until this is raised, and raising it lengthens every row's array.
    static constexpr int kMostPieces = 14;
    // Common middle of the silhouette and the outline before their offsets. The offsets change
    // only y, so both pictures have x 402 for every animal, and moving this point moves them all
    // but none of the targets.
    static constexpr engine::Vec2 kCentre{402, 384};

    // Pose of the skeleton before boardRise is added; code that wants the spot on the board takes
    // animalOnBoard() instead. A negative x scale mirrors the animal, as with the Ant's -0.82. The
    // y scale is positive in every row, so a positive boardRise always lifts.
    Placement animal;
    // Measured before scaling, so it has to be multiplied by scale.y to become a distance on the
    // board. The Vulture's 100 at scale 1.05 is a lift of 105.
    float boardRise = 0;  // how far above `animal` the targets lie, in skeleton space
    // When true, Puzzal_View::addAnimal hides the skeleton's "Shadow" slot. A row that leaves this
    // out still compiles and gets false, which keeps the slot showing.
    bool hidesShadowSlot;
    // In the units of kCentre and not scaled with the animal. The targets are absolute and do not
    // follow it, so a change here shifts the silhouette against the places where the pieces snap.
    float shadowArtOffset;  // upwards from kCentre
    // Kept apart from shadowArtOffset because the two pictures need not be level. The Unicorn has
    // 20 for the silhouette and 0 for the outline, which gives y 404 and 384; in the other rows
    // the two offsets are equal.
    float strokeArtOffset;
    // How many entries of targets are used, counted from the front. Puzzal_View makes one piece
    // for each number from 1 to this, and the puzzle ends when that many are placed. The compiler
    // does not compare it with the list: a count above the list gives pieces whose target is an
    // empty entry, and a count below it drops the last centres. Change the two together.
    int pieceCount;
    // Index 0 belongs to piece 1. The order is tied to the picture names: the Ant's third centre,
    // (607.84, 271.69), is for Puzzal1_object_3.png, so swapping two entries sends both pieces to
    // the wrong place. A dropped piece is measured against these points, and its picture is shown
    // there once placed.
    engine::Vec2 targets[kMostPieces];  // the pieces' centres

    // The offset goes on y alone: for the Hen 384 + 25 gives (402, 409).
    constexpr engine::Vec2 shadowArtPosition() const { return {kCentre.x, kCentre.y + shadowArtOffset}; }
    // The same sum with the outline's own offset: for the Kangaroo 384 + 35 gives (402, 419),
    // where its silhouette lies too.
    constexpr engine::Vec2 strokeArtPosition() const { return {kCentre.x, kCentre.y + strokeArtOffset}; }

    // Where the pieces picture the animal, and so where it comes alive.
    constexpr Placement animalOnBoard() const {
        // Scaling the rise by scale.y turns skeleton units into board units. For the Vulture 100 *
        // 1.05 = 105, so y goes from 8.12 to 113.12 while x and the scale stay as they are. With
        // boardRise 0 the result equals the row's animal. Puzzal_View::addAnimal and
        // targetInSkeleton() both rely on this one pose, which keeps the revealed animal and the
        // mapped targets in agreement.
        return {animal.position + engine::Vec2{0, boardRise * animal.scale.y}, animal.scale};
    }

    // Pieces are numbered from 1, as their pictures are.
    constexpr engine::Vec2 target(int piece) const { return targets[piece - 1]; }
    // Starts from animalOnBoard() so that the rise is taken out again. Measured from the plain
    // animal, the Vulture's centres would come out 100 skeleton units too high. As with target(),
    // piece runs from 1 to pieceCount.
    constexpr engine::Vec2 targetInSkeleton(int piece) const { return animalOnBoard().toSkeleton(target(piece)); }
};

// clang-format off
inline constexpr PuzzleBoard kPuzzleBoards[] = {
    // Ant
    {.animal = {.position = {315.82f, 138.9f}, .scale = {-0.82f, 0.82f}},
     .hidesShadowSlot = true, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 9,
     .targets = {{658.76f, 543.74f}, {582.39f, 446.4f}, {607.84f, 271.69f}, {524.48f, 383.5f},
                 {405.68f, 400.97f}, {290.87f, 267.19f}, {142.61f, 277.18f}, {246.94f, 364.03f},
                 {285.87f, 427.93f}}},
    // Bear
    {.animal = {.position = {381.72f, 119.93f}, .scale = {-0.85f, 0.85f}},
     .hidesShadowSlot = true, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 12,
     .targets = {{552.93f, 474.35f}, {588.87f, 351.05f}, {573.9f, 233.75f}, {427.64f, 534.75f},
                 {473.06f, 331.09f}, {397.69f, 426.43f}, {253.93f, 517.78f}, {366.24f, 309.62f},
                 {268.4f, 385}, {202.01f, 377.01f}, {224.97f, 245.73f}, {355.76f, 238.74f}}},
    // Cow
    {.animal = {.position = {357.76f, 104.96f}, .scale = {-0.853f, 0.853f}},
     .hidesShadowSlot = true, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 14,
     .targets = {{646.78f, 541.74f}, {620.82f, 441.91f}, {498.02f, 535.75f}, {535.96f, 338.08f},
                 {484.55f, 427.43f}, {443.61f, 231.75f}, {409.17f, 357.05f}, {349.77f, 451.89f},
                 {330.3f, 323.1f}, {237.95f, 217.77f}, {223.48f, 305.13f}, {270.9f, 413.45f},
                 {155.59f, 351.05f}, {204.51f, 456.88f}}},
    // Duck
    {.animal = {.position = {384.21f, 58.54f}, .scale = {0.95f, 0.95f}},
     .hidesShadowSlot = true, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 8,
     .targets = {{525.98f, 565.7f}, {410.17f, 555.72f}, {465.08f, 411.95f}, {507.01f, 293.15f},
                 {439.12f, 210.29f}, {339.28f, 179.34f}, {386.21f, 336.08f}, {271.4f, 321.1f}}},
    // Elephant
    {.animal = {.position = {324.81f, 113.44f}, .scale = {-0.88f, 0.88f}},
     .hidesShadowSlot = true, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 11,
     .targets = {{693.7f, 440.91f}, {565.91f, 534.75f}, {547.94f, 440.91f}, {405.18f, 539.74f},
                 {410.17f, 395.98f}, {392.2f, 246.23f}, {252.43f, 485.83f}, {312.33f, 329.09f},
                 {142.61f, 455.88f}, {178.55f, 324.1f}, {190.53f, 220.27f}}},
    // Fish
    {.animal = {.position = {385.71f, 192.32f}, .scale = {-0.8f, 0.8f}},
     .hidesShadowSlot = false, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 7,
     .targets = {{666.75f, 401.97f}, {541.95f, 468.86f}, {547.94f, 312.12f}, {352.26f, 341.07f},
                 {366.24f, 461.87f}, {229.97f, 439.91f}, {142.61f, 394.98f}}},
    // Giraffe
    {.animal = {.position = {371.23f, 77}, .scale = {1, 1}},
     .hidesShadowSlot = true, .shadowArtOffset = 30, .strokeArtOffset = 30, .pieceCount = 11,
     .targets = {{546.94f, 649.61f}, {476.56f, 537.3f}, {435.13f, 422.98f}, {427.14f, 341.12f},
                 {462.08f, 193.36f}, {330.8f, 394.03f}, {332.3f, 327.14f}, {255.42f, 369.07f},
                 {209.5f, 273.23f}, {286.37f, 271.24f}, {300.35f, 166.41f}}},
    // Hen
    {.animal = {.position = {434.13f, 78.5f}, .scale = {-1, 1}},
     .hidesShadowSlot = true, .shadowArtOffset = 25, .strokeArtOffset = 25, .pieceCount = 9,
     .targets = {{519.99f, 636.63f}, {466.08f, 602.68f}, {536.96f, 483.88f}, {416.16f, 454.93f},
                 {528.97f, 369.07f}, {264.41f, 417.98f}, {390.2f, 364.07f}, {365.24f, 213.32f},
                 {506.01f, 214.32f}}},
    // Iguana
    {.animal = {.position = {399.69f, 109.95f}, .scale = {-0.88f, 0.88f}},
     .hidesShadowSlot = false, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 14,
     .targets = {{682.72f, 526.76f}, {550.94f, 535.75f}, {678.73f, 410.96f}, {702.69f, 302.13f},
                 {591.87f, 385}, {461.09f, 453.39f}, {490.54f, 341.57f}, {376.23f, 417.45f},
                 {400.68f, 288.16f}, {271.9f, 388.99f}, {156.09f, 393.98f}, {60.74f, 310.12f},
                 {67.73f, 193.31f}, {191.53f, 155.38f}}},
    // Jaguar
    {.animal = {.position = {330, 120}, .scale = {0.85f, 0.85f}},
     .hidesShadowSlot = true, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 12,
     .targets = {{698.69f, 513.79f}, {595.86f, 492.82f}, {549.94f, 374.02f}, {576.89f, 236.24f},
                 {478.06f, 459.88f}, {441.12f, 389.99f}, {362.25f, 455.88f}, {262.41f, 444.9f},
                 {123.64f, 340.07f}, {343.28f, 349.06f}, {363.25f, 246.23f}, {238.45f, 276.18f}}},
    // Kangaroo
    {.animal = {.position = {438.62f, 39.07f}, .scale = {-1, 1}},
     .hidesShadowSlot = true, .shadowArtOffset = 35, .strokeArtOffset = 35, .pieceCount = 12,
     .targets = {{459.09f, 648.12f}, {468.07f, 515.84f}, {527.98f, 403.03f}, {430.14f, 407.02f},
                 {520.49f, 312.68f}, {430.14f, 317.67f}, {371.23f, 295.2f}, {554.93f, 159.43f},
                 {497.03f, 224.32f}, {421.15f, 235.3f}, {362.25f, 161.42f}, {270.4f, 194.37f}}},
    // Lion
    {.animal = {.position = {404.68f, 55.54f}, .scale = {1, 1}},
     .hidesShadowSlot = true, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 10,
     .targets = {{658.76f, 495.82f}, {492.03f, 562.71f}, {410.17f, 461.87f}, {608.84f, 359.04f},
                 {430.14f, 300.14f}, {540.95f, 194.31f}, {407.17f, 201.3f}, {309.33f, 154.38f},
                 {304.34f, 255.21f}, {143.61f, 311.12f}}},
    // Monkey
    {.animal = {.position = {393.2f, 57.54f}, .scale = {1.08f, 1.08f}},
     .hidesShadowSlot = true, .shadowArtOffset = 35, .strokeArtOffset = 35, .pieceCount = 12,
     .targets = {{529.47f, 533.75f}, {340.28f, 626.1f}, {274.39f, 513.79f}, {424.15f, 452.89f},
                 {291.36f, 378.51f}, {203.01f, 263.2f}, {525.98f, 328.09f}, {233.96f, 197.31f},
                 {371.73f, 319.11f}, {526.98f, 227.26f}, {521.99f, 147.89f}, {420.65f, 235.74f}}},
    // Narwhal
    {.animal = {.position = {294.86f, 49.05f}, .scale = {-0.97f, 0.97f}},
     .hidesShadowSlot = false, .shadowArtOffset = 35, .strokeArtOffset = 35, .pieceCount = 9,
     .targets = {{688.21f, 607.63f}, {602.85f, 432.42f}, {438.12f, 446.4f}, {558.43f, 291.65f},
                 {486.04f, 212.78f}, {363.25f, 328.09f}, {326.81f, 193.81f}, {257.42f, 253.22f},
                 {112.66f, 338.08f}}},
    // Octopus
    {.animal = {.position = {456.59f, 53.05f}, .scale = {1, 1}},
     .hidesShadowSlot = false, .shadowArtOffset = 25, .strokeArtOffset = 25, .pieceCount = 12,
     .targets = {{491.53f, 605.14f}, {365.24f, 604.14f}, {484.55f, 470.36f}, {361.75f, 461.87f},
                 {155.59f, 327.09f}, {230.96f, 366.53f}, {352.26f, 357.54f}, {268.9f, 222.77f},
                 {572.9f, 367.03f}, {622.82f, 289.66f}, {447.61f, 321.6f}, {505.01f, 187.32f}}},
    // Penguin
    {.animal = {.position = {433.63f, 46.06f}, .scale = {-1, 1}},
     .hidesShadowSlot = true, .shadowArtOffset = 25, .strokeArtOffset = 25, .pieceCount = 7,
     .targets = {{446.61f, 607.63f}, {341.78f, 520.28f}, {292.36f, 353.05f}, {350.27f, 189.32f},
                 {510.5f, 439.91f}, {459.09f, 304.13f}, {506.51f, 208.29f}}},
    // Quail
    {.animal = {.position = {452.6f, 66.52f}, .scale = {1.02f, 1.02f}},
     .hidesShadowSlot = true, .shadowArtOffset = 25, .strokeArtOffset = 25, .pieceCount = 12,
     .targets = {{641.29f, 597.69f}, {516.49f, 612.66f}, {529.97f, 434.96f}, {391.2f, 496.36f},
                 {504.01f, 338.62f}, {454.1f, 247.22f}, {390.2f, 381.05f}, {270.9f, 446.94f},
                 {368.74f, 201.34f}, {315.82f, 330.13f}, {225.97f, 283.71f}, {170.56f, 360.08f}}},
    // Rhino
    {.animal = {.position = {329.3f, 90.48f}, .scale = {-0.98f, 0.96f}},
     .hidesShadowSlot = false, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 14,
     .targets = {{699.19f, 416.45f}, {607.84f, 510.79f}, {555.93f, 416.95f}, {469.07f, 517.28f},
                 {346.77f, 488.33f}, {435.13f, 404.97f}, {209, 479.84f}, {112.66f, 371.52f},
                 {299.35f, 395.98f}, {218.48f, 299.14f}, {296.36f, 220.77f}, {342.28f, 308.13f},
                 {453.6f, 295.15f}, {443.11f, 213.28f}}},
    // Snake
    {.animal = {.position = {360.25f, 87.99f}, .scale = {1.1f, 1.1f}},
     .hidesShadowSlot = false, .shadowArtOffset = 25, .strokeArtOffset = 25, .pieceCount = 8,
     .targets = {{422.65f, 581.18f}, {327.8f, 546.73f}, {315.82f, 343.07f}, {226.47f, 223.76f},
                 {423.15f, 271.19f}, {342.78f, 204.8f}, {459.09f, 165.86f}, {583.88f, 196.31f}}},
    // Turtle
    {.animal = {.position = {370.73f, 43.06f}, .scale = {-1.05f, 1.05f}},
     .hidesShadowSlot = true, .shadowArtOffset = 20, .strokeArtOffset = 20, .pieceCount = 6,
     .targets = {{586.88f, 559.71f}, {472.57f, 533.75f}, {483.55f, 264.7f}, {277.39f, 374.52f},
                 {389.7f, 195.31f}, {203.51f, 223.27f}}},
    // Unicorn
    {.animal = {.position = {398.19f, 73.51f}, .scale = {-1.05f, 1.05f}},
     .hidesShadowSlot = true, .shadowArtOffset = 20, .strokeArtOffset = 0, .pieceCount = 12,
     .targets = {{626.31f, 591.66f}, {481.05f, 559.21f}, {566.91f, 404.47f}, {439.62f, 377.01f},
                 {476.56f, 270.69f}, {484.55f, 170.35f}, {372.23f, 313.62f}, {291.36f, 396.48f},
                 {179.55f, 382}, {303.35f, 180.34f}, {283.88f, 279.67f}, {156.09f, 253.71f}}},
    // Vulture
    {.animal = {.position = {377.22f, 8.12f}, .scale = {-1.05f, 1.05f}}, .boardRise = 100,
     .hidesShadowSlot = false, .shadowArtOffset = 30, .strokeArtOffset = 30, .pieceCount = 8,
     .targets = {{605.35f, 633.09f}, {476.56f, 494.82f}, {551.44f, 361.54f}, {308.34f, 509.79f},
                 {399.69f, 352.05f}, {245.44f, 407.96f}, {245.94f, 270.19f}, {177.05f, 183.83f}}},
    // Walrus
    {.animal = {.position = {370.23f, 78}, .scale = {-1, 1}},
     .hidesShadowSlot = false, .shadowArtOffset = 0, .strokeArtOffset = 0, .pieceCount = 10,
     .targets = {{599.86f, 547.23f}, {509.01f, 491.32f}, {600.36f, 357.54f}, {613.83f, 252.22f},
                 {458.09f, 185.33f}, {466.08f, 317.11f}, {386.21f, 384.5f}, {335.29f, 244.73f},
                 {242.94f, 323.1f}, {184.54f, 202.3f}}},
    // Xerus
    {.animal = {.position = {470.57f, 53.05f}, .scale = {-1, 1}},
     .hidesShadowSlot = true, .shadowArtOffset = 20, .strokeArtOffset = 20, .pieceCount = 10,
     .targets = {{533.47f, 631.09f}, {481.05f, 595.15f}, {580.39f, 442.9f}, {456.09f, 433.42f},
                 {419.65f, 341.57f}, {518.99f, 200.3f}, {369.24f, 214.28f}, {217.99f, 232.75f},
                 {249.93f, 366.03f}, {279.88f, 543.74f}}},
    // Yak
    {.animal = {.position = {327.31f, 63.53f}, .scale = {-1.02f, 1.02f}},
     .hidesShadowSlot = true, .shadowArtOffset = 20, .strokeArtOffset = 20, .pieceCount = 11,
     .targets = {{663.75f, 603.14f}, {527.48f, 559.21f}, {367.24f, 573.69f}, {600.86f, 432.42f},
                 {447.11f, 414.95f}, {203.01f, 501.81f}, {552.43f, 264.7f}, {474.56f, 236.24f},
                 {349.77f, 346.56f}, {163.57f, 372.02f}, {177.55f, 240.24f}}},
    // Zebra
    {.animal = {.position = {378.72f, 60.53f}, .scale = {1.05f, 1.05f}},
     .hidesShadowSlot = true, .shadowArtOffset = 38, .strokeArtOffset = 38, .pieceCount = 12,
     .targets = {{511, 647.07f}, {524.48f, 488.33f}, {472.07f, 382.5f}, {374.23f, 373.02f},
                 {232.96f, 397.98f}, {330.3f, 345.06f}, {415.16f, 301.14f}, {480.05f, 256.21f},
                 {301.85f, 240.74f}, {340.78f, 151.88f}, {269.9f, 149.39f}, {471.07f, 146.89f}}},
};
// clang-format on

constexpr const PuzzleBoard& puzzleBoard(int animalNo) {
    // Animals count from 1 and the array from 0, so 1 gives the Ant, 22 the Vulture and 26 the
    // Zebra. There is no range check at run time: the caller must pass 1 to 26, and in a constant
    // expression any other number is a compile error. The rows are in the same order as
    // kLetterCardHabitats, so one number means the same animal in both tables; a row inserted in
    // the middle would shift all that follow. The reference is to the table itself and stays valid
    // for the whole run.
    return kPuzzleBoards[animalNo - 1];
}
