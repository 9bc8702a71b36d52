// The strokes of the capital letters A to Z, for letter art centred on (512, 474).
#pragma once

#include "tracing/Letter.h"

// clang-format off
inline constexpr Letter kCapitalLetters[] = {
    // A
    {.strokes = {
        {.segments = {Segment::line({504, 651.56f}, {362.25f, 280.15f}, 100)},
         .startDot = {514, 651.56f}, .endDot = {362.25f, 290.15f}},
        {.segments = {Segment::line({524, 651.56f}, {673.76f, 278.14f}, 100)},
         .startDot = {514, 651.56f}, .endDot = {658.76f, 298.14f}},
        {.segments = {Segment::line({402.18f, 384.98f}, {610.84f, 384.98f}, 70)},
         .startDot = {402.18f, 392.98f}, .endDot = {610.84f, 392.98f}, .mirrorsEater = true}},
     .placedDots = {3}},
    // B
    {.strokes = {
        {.segments = {Segment::line({401.18f, 660.58f}, {401, 281.62f}, 80)},
         .startDot = {402.68f, 636.59f}, .endDot = {402.68f, 315.11f}, .heading = 180},
        {.segments = {Segment::curve({401.18f, 660.58f}, {620, 670.58f}, {700, 474.85f}, {398.19f, 479.85f}, 120)},
         .startDot = {402.68f, 636.59f}, .endDot = {402.68f, 471.36f}},
        {.segments = {Segment::curve({398.19f, 474.85f}, {720, 560}, {680.6f, 237.11f}, {399.19f, 325.64f}, 120)},
         .startDot = {402.68f, 471.36f}, .endDot = {402.68f, 315.11f}}},
     .placedDots = {2, 3, 5}},
    // C
    {.strokes = {
        {.segments = {Segment::curve({634.3f, 629.6f}, {425, 805}, {190, 195}, {670.31f, 318.12f}, 170)},
         .startDot = {628.81f, 633.09f}, .endDot = {626.31f, 309.12f}}}},
    // D
    {.strokes = {
        {.segments = {Segment::line({381, 650.09f}, {381.02f, 298.12f}, 100)},
         .startDot = {381, 635.09f}, .endDot = {381.22f, 313.12f}},
        {.segments = {Segment::curve({381, 640.09f}, {705, 745}, {765, 225}, {381.22f, 308.12f}, 150)},
         .startDot = {381, 635.09f}, .endDot = {381.22f, 313.12f}}},
     .placedDots = {3, 4}},
    // E
    {.strokes = {
        {.segments = {Segment::line({436.62f, 646.08f}, {436.5f, 306.13f}, 100)},
         .startDot = {436.62f, 641.08f}, .endDot = {436.5f, 306.13f}, .heading = 180},
        {.segments = {Segment::line({436.62f, 646.08f}, {620.87f, 646.08f}, 60)},
         .startDot = {436.62f, 641.08f}, .endDot = {590.87f, 641.08f}, .mirrorsEater = true},
        {.segments = {Segment::line({436.62f, 481.34f}, {626.3f, 481.34f}, 60)},
         .startDot = {436.62f, 481.34f}, .endDot = {576.4f, 481.34f}, .mirrorsEater = true},
        {.segments = {Segment::line({436.5f, 306.13f}, {620.87f, 306.13f}, 60)},
         .startDot = {436.5f, 306.13f}, .endDot = {590.87f, 306.13f}, .mirrorsEater = true}},
     .placedDots = {3, 7}},
    // F
    {.strokes = {
        {.segments = {Segment::line({435.61f, 642.57f}, {435.5f, 295.63f}, 100)},
         .startDot = {443.61f, 642.57f}, .endDot = {443.5f, 305.63f}},
        {.segments = {Segment::line({435.61f, 642.57f}, {604.87f, 642.57f}, 60)},
         .startDot = {443.61f, 642.57f}, .endDot = {589.87f, 642.57f}, .mirrorsEater = true},
        {.segments = {Segment::line({435.61f, 478.35f}, {588.9f, 478.35f}, 60)},
         .startDot = {443.61f, 478.35f}, .endDot = {573.9f, 478.35f}, .mirrorsEater = true}},
     .placedDots = {3}},
    // G
    {.strokes = {
        {.segments = {Segment::curve({644.28f, 609.63f}, {400, 819.63f}, {200, 310}, {530.01f, 296.64f}, 120),
                      Segment::curve({530.01f, 296.64f}, {600.01f, 316.64f}, {643.25f, 285}, {663.25f, 463.37f}, 50)},
         .startDot = {644.28f, 609.63f}, .endDot = {663.25f, 463.37f}},
        {.segments = {Segment::line({663.25f, 463.37f}, {521.44f, 463.37f}, 30)},
         .startDot = {663.25f, 463.37f}, .endDot = {551.44f, 463.37f}, .heading = 270}},
     .placedDots = {3}},
    // H
    {.strokes = {
        {.segments = {Segment::line({371.73f, 645.07f}, {370.6f, 304.63f}, 90)},
         .startDot = {371.73f, 645.07f}, .endDot = {370.6f, 304.63f}, .heading = 180},
        {.segments = {Segment::line({649.28f, 645.07f}, {649.18f, 304.63f}, 90)},
         .startDot = {649.28f, 645.07f}, .endDot = {649.18f, 304.63f}, .heading = 180},
        {.segments = {Segment::line({371.73f, 474.35f}, {649.28f, 475.85f}, 60)},
         .startDot = {371.73f, 474.35f}, .endDot = {649.28f, 475.85f}, .mirrorsEater = true}}},
    // I
    {.strokes = {
        {.segments = {Segment::line({512.5f, 646.57f}, {512, 272.68f}, 100)},
         .startDot = {512.5f, 646.57f}, .endDot = {512, 272.68f}, .heading = 180}}},
    // J
    {.strokes = {
        {.segments = {Segment::line({582.89f, 648.57f}, {578.39f, 369.52f}, 55),
                      Segment::curve({576.39f, 369.52f}, {515, 215}, {405, 345}, {405, 345}, 95)},
         .startDot = {582.89f, 648.57f}, .endDot = {436.13f, 322.1f}, .heading = 180}}},
    // K
    {.strokes = {
        {.segments = {Segment::line({382.71f, 643.07f}, {382.61f, 300.14f}, 90)},
         .startDot = {387.71f, 643.07f}, .endDot = {388.21f, 300.14f}, .heading = 180},
        {.segments = {Segment::line({392.6f, 429.34f}, {617.31f, 649.06f}, 70)},
         .startDot = {452.6f, 484.34f}, .endDot = {627.31f, 654.06f}},
        {.segments = {Segment::line({467.6f, 499.34f}, {626.29f, 310.14f}, 60)},
         .startDot = {452.6f, 484.34f}, .endDot = {641.29f, 300.14f}}},
     .placedDots = {5}},
    // L
    {.strokes = {
        {.segments = {Segment::line({434.13f, 652.56f}, {434, 307.15f}, 100)},
         .startDot = {434.13f, 652.56f}, .endDot = {434, 292.15f}, .heading = 180},
        {.segments = {Segment::line({434, 307.15f}, {613, 307.15f}, 60)},
         .startDot = {434, 292.15f}, .endDot = {603, 292.15f}, .mirrorsEater = true}},
     .placedDots = {3}},
    // M
    {.strokes = {
        {.segments = {Segment::line({374.73f, 628.6f}, {301.85f, 294.65f}, 130)},
         .startDot = {374.73f, 628.6f}, .endDot = {301.85f, 294.65f}, .heading = 180},
        {.segments = {Segment::line({374.73f, 628.6f}, {511.5f, 302.13f}, 80)},
         .startDot = {374.73f, 628.6f}, .endDot = {511.5f, 302.13f}},
        {.segments = {Segment::line({511.5f, 302.13f}, {642.29f, 635.09f}, 80)},
         .startDot = {511.5f, 302.13f}, .endDot = {642.29f, 635.09f}},
        {.segments = {Segment::line({642.29f, 635.09f}, {719.16f, 299.14f}, 130)},
         .startDot = {642.29f, 635.09f}, .endDot = {719.16f, 299.14f}}},
     .placedDots = {3, 5, 7}},
    // N
    {.strokes = {
        {.segments = {Segment::line({370.73f, 642.08f}, {368.24f, 300.14f}, 100)},
         .startDot = {370.73f, 642.08f}, .endDot = {368.24f, 300.14f}, .heading = 180},
        {.segments = {Segment::line({370.73f, 642.08f}, {648.28f, 311.62f}, 90)},
         .startDot = {370.73f, 642.08f}, .endDot = {648.28f, 311.62f}},
        {.segments = {Segment::line({648.28f, 311.62f}, {648.18f, 644.07f}, 100)},
         .startDot = {648.28f, 311.62f}, .endDot = {648.18f, 644.07f}}},
     .placedDots = {3, 5}},
    // O
    {.strokes = {
        {.segments = {Segment::curve({510.01f, 658.06f}, {270, 680}, {350, 250}, {492.03f, 301.15f}, 90),
                      Segment::curve({497.03f, 298.15f}, {780, 260}, {685, 720}, {510.01f, 658.06f}, 90)},
         .startDot = {510.01f, 653.06f}, .endDot = {510.01f, 653.06f}, .middle = PointRange{51, 79},
         .onRestart = Stroke::EndDot::kLeftAlone}},
     .placedDots = {2}},
    // P
    {.strokes = {
        {.segments = {Segment::line({400.68f, 649.09f}, {400.56f, 291.64f}, 100)},
         .startDot = {400.68f, 634.09f}, .endDot = {400.56f, 301.64f}, .heading = 180},
        {.segments = {Segment::curve({411.1f, 659.09f}, {780, 659.06f}, {617, 378.9f}, {410.15f, 453.9f}, 100)},
         .startDot = {453.1f, 649.06f}, .endDot = {420.15f, 443.9f}}},
     .placedDots = {3}},
    // Q
    {.strokes = {
        {.segments = {Segment::curve({500.01f, 658.06f}, {260, 680}, {340, 250}, {482.03f, 311.15f}, 90),
                      Segment::curve({487.03f, 308.15f}, {770, 260}, {675, 720}, {500.01f, 658.06f}, 90)},
         .startDot = {510.01f, 653.06f}, .endDot = {510.01f, 653.06f}, .middle = PointRange{51, 79},
         .onRestart = Stroke::EndDot::kShrinks},
        {.segments = {Segment::line({541.95f, 405.47f}, {710.18f, 262.2f}, 80)},
         .startDot = {545.94f, 400.97f}, .endDot = {688.21f, 272.68f}}},
     .placedDots = {2}},
    // R
    {.strokes = {
        {.segments = {Segment::line({400.68f, 649.09f}, {400.56f, 291.64f}, 100)},
         .startDot = {400.68f, 634.09f}, .endDot = {400.56f, 301.64f}, .heading = 180},
        {.segments = {Segment::curve({411.1f, 649.09f}, {790, 659.06f}, {582, 393.9f}, {410.15f, 468.9f}, 100)},
         .startDot = {453.1f, 649.06f}, .endDot = {420.15f, 443.9f}},
        {.segments = {Segment::line({491.02f, 470.39f}, {629.31f, 297.14f}, 80)},
         .startDot = {496.53f, 459.88f}, .endDot = {622.32f, 300.64f}}},
     .placedDots = {3, 5}},
    // S
    {.strokes = {
        {.segments = {Segment::curve({598.86f, 637.08f}, {530, 700}, {240, 550}, {566.45f, 469.36f}, 180),
                      Segment::curve({566.45f, 469.36f}, {720, 429.36f}, {558.67f, 217.61f}, {378.67f, 327.61f}, 180)},
         .startDot = {596.36f, 636.09f}, .endDot = {406.18f, 322.6f}}}},
    // T
    {.strokes = {
        {.segments = {Segment::line({510.01f, 643.57f}, {510, 282.67f}, 100)},
         .startDot = {510.01f, 643.57f}, .endDot = {510.01f, 282.67f}, .heading = 180},
        {.segments = {Segment::line({386.71f, 643.57f}, {628, 643.57f}, 100)},
         .startDot = {386.71f, 643.57f}, .endDot = {628, 643.57f}, .mirrorsEater = true}}},
    // U
    {.strokes = {
        {.segments = {Segment::line({375.72f, 665.04f}, {372.73f, 445.46f}, 80),
                      Segment::curve({372.73f, 445.46f}, {372.73f, 220}, {673, 285}, {650, 449.91f}, 130),
                      Segment::line({650, 449.91f}, {650.1f, 665.04f}, 60)},
         .startDot = {372.73f, 655.05f}, .endDot = {649.77f, 655.05f}, .heading = 180}}},
    // V
    {.strokes = {
        {.segments = {Segment::line({370.73f, 650.56f}, {511, 304.13f}, 100)},
         .startDot = {370.73f, 650.56f}, .endDot = {511, 304.13f}},
        {.segments = {Segment::line({511, 304.13f}, {651.77f, 650.56f}, 100)},
         .startDot = {511, 304.13f}, .endDot = {651.77f, 650.56f}}},
     .placedDots = {3}},
    // W
    {.strokes = {
        {.segments = {Segment::line({282.88f, 643.57f}, {379.72f, 301.64f}, 100)},
         .startDot = {282.88f, 643.57f}, .endDot = {379.72f, 301.64f}},
        {.segments = {Segment::line({379.72f, 301.64f}, {511.5f, 641.58f}, 100)},
         .startDot = {379.72f, 301.64f}, .endDot = {511.5f, 641.58f}},
        {.segments = {Segment::line({511.5f, 641.58f}, {644.78f, 306.63f}, 100)},
         .startDot = {511.5f, 641.58f}, .endDot = {644.78f, 306.63f}},
        {.segments = {Segment::line({644.78f, 306.63f}, {739.63f, 649.06f}, 100)},
         .startDot = {644.78f, 306.63f}, .endDot = {739.63f, 649.06f}}},
     .placedDots = {3, 5, 7}},
    // X
    {.strokes = {
        {.segments = {Segment::line({395.19f, 643.57f}, {649.77f, 300.64f}, 100)},
         .startDot = {395.19f, 643.57f}, .endDot = {649.77f, 300.64f}},
        {.segments = {Segment::line({623.82f, 645.07f}, {372.73f, 298.64f}, 100)},
         .startDot = {623.82f, 645.07f}, .endDot = {372.73f, 298.64f}}}},
    // Y
    {.strokes = {
        {.segments = {Segment::line({384.21f, 645.57f}, {509.5f, 485.83f}, 90)},
         .startDot = {384.21f, 645.57f}, .endDot = {509.5f, 485.83f}},
        {.segments = {Segment::line({632.3f, 642.57f}, {509.5f, 485.83f}, 90)},
         .startDot = {632.3f, 642.57f}, .endDot = {509.5f, 485.83f}, .heading = 220},
        {.segments = {Segment::line({509.5f, 485.83f}, {509.52f, 267.64f}, 80)},
         .startDot = {509.5f, 485.83f}, .endDot = {509.52f, 297.64f}}},
     .placedDots = {4, 5}},
    // Z
    {.strokes = {
        {.segments = {Segment::line({387.71f, 649.06f}, {611.34f, 649.06f}, 70)},
         .startDot = {387.71f, 649.06f}, .endDot = {611.34f, 649.06f}, .mirrorsEater = true},
        {.segments = {Segment::line({611.34f, 649.06f}, {391.2f, 306.13f}, 110)},
         .startDot = {611.34f, 649.06f}, .endDot = {391.2f, 306.13f}, .heading = 220},
        {.segments = {Segment::line({391.2f, 306.13f}, {648.78f, 304.63f}, 70)},
         .startDot = {391.2f, 306.13f}, .endDot = {648.78f, 304.63f}}},
     .placedDots = {3, 5}},
};
// clang-format on
