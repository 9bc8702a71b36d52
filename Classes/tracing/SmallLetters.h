// The strokes of the small letters a to z, for letter art centred on (512, 384).
#pragma once

#include "tracing/Letter.h"

// clang-format off
inline constexpr Letter kSmallLetters[] = {
    // a
    {.strokes = {
        {.segments = {Segment::curve({616.33f, 455.38f}, {560, 560}, {350, 510}, {404.68f, 348.06f}, 80),
                      Segment::curve({404.68f, 348.06f}, {434, 255}, {630, 180}, {616.33f, 455.38f}, 80)},
         .startDot = {616.33f, 455.38f}, .endDot = {616.33f, 455.38f}, .middle = PointRange{51, 79},
         .onRestart = Stroke::EndDot::kShrinks},
        {.segments = {Segment::line({624.31f, 502.81f}, {624, 261.2f}, 60)},
         .startDot = {624.32f, 505.8f}, .endDot = {626.81f, 262.2f}}},
     .placedDots = {2}},
    // b
    {.strokes = {
        {.segments = {Segment::line({401.18f, 572.19f}, {401.68f, 197.81f}, 70)},
         .startDot = {401.18f, 572.19f}, .endDot = {401.68f, 197.81f}, .heading = 180},
        {.segments = {Segment::line({401.68f, 197.81f}, {409.67f, 378.51f}, 30),
                      Segment::curve({409.67f, 378.51f}, {548, 555}, {642, 370}, {627.84f, 313.68f}, 120),
                      Segment::curve({627.84f, 313.68f}, {617.84f, 130}, {435.68f, 210}, {426.68f, 207.81f}, 120)},
         .startDot = {401.68f, 197.81f}, .endDot = {412.17f, 270.19f}, .middle = PointRange{81, 99}}},
     .placedDots = {2, 4}},
    // c
    {.strokes = {
        {.segments = {Segment::curve({615.83f, 489.83f}, {430, 629.83f}, {306, 171.68f}, {635.33f, 291.68f}, 120)},
         .startDot = {615.83f, 489.83f}, .endDot = {615.33f, 276.68f}}}},
    // d: the bowl ends on the stem above the stem's first points, so turning the corner can count as going back
    {.strokes = {
        {.segments = {Segment::curve({591.34f, 408.48f}, {475, 528.48f}, {345, 360.8f}, {410, 260.8f}, 75),
                      Segment::curve({410, 260.8f}, {460, 178.48f}, {495, 180.8f}, {623.82f, 225.8f}, 50),
                      Segment::line({623.82f, 200.8f}, {613.79f, 622.69f}, 40)},
         .startDot = {611.34f, 398.48f}, .endDot = {625.31f, 572.19f}, .middle = PointRange{51, 79}},
        {.segments = {Segment::line({623.79f, 622.69f}, {623.82f, 100.8f}, 60)},
         .startDot = {625.31f, 572.19f}, .endDot = {625, 200.8f}}},
     .placedDots = {3}},
    // e
    {.strokes = {
        {.segments = {Segment::line({402.18f, 387}, {632.8f, 393.98f}, 50)},
         .startDot = {402.18f, 387}, .endDot = {632.8f, 393.98f}, .mirrorsEater = true},
        {.segments = {Segment::curve({622.8f, 393.98f}, {632.8f, 560}, {380, 550}, {397.18f, 387}, 70),
                      Segment::curve({397.18f, 387}, {422.18f, 240}, {520, 200}, {633.33f, 303.66f}, 90)},
         .startDot = {632.8f, 393.98f}, .endDot = {622.32f, 284.66f}}},
     .placedDots = {3}},
    // f
    {.strokes = {
        {.segments = {Segment::curve({609.82f, 568.7f}, {470, 600}, {505.99f, 505}, {505.99f, 370.94f}, 60),
                      Segment::line({505.99f, 370.94f}, {505.97f, 139.82f}, 50)},
         .startDot = {576.4f, 572.69f}, .endDot = {502.02f, 190.82f}},
        {.segments = {Segment::line({443.11f, 434.92f}, {597.86f, 430.42f}, 60)},
         .startDot = {443.11f, 434.92f}, .endDot = {597.86f, 430.42f}, .mirrorsEater = true}}},
    // g
    {.strokes = {
        {.segments = {Segment::curve({601.82f, 522.3f}, {425, 747.3f}, {235, 220}, {618.82f, 354.51f}, 55),
                      Segment::line({618.82f, 359.51f}, {624.82f, 572.21f}, 20)},
         .startDot = {621.82f, 507.3f}, .endDot = {620.32f, 382}, .middle = PointRange{16, 19}},
        {.segments = {Segment::line({624.82f, 572.21f}, {619.33f, 281.67f}, 30),
                      Segment::curve({619.33f, 281.67f}, {599.33f, 190}, {530, 165}, {426.69f, 213.76f}, 55)},
         .startDot = {625.31f, 561.71f}, .endDot = {405.18f, 213.28f}, .heading = 180}},
     .placedDots = {3}},
    // h
    {.strokes = {
        {.segments = {Segment::line({412.16f, 591.19f}, {412, 177.31f}, 45)},
         .startDot = {412.16f, 571.19f}, .endDot = {412, 197.31f}, .heading = 180},
        {.segments = {Segment::curve({412.12f, 409.96f}, {457.12f, 430}, {621.84f, 500}, {611.84f, 313.62f}, 30),
                      Segment::line({611.84f, 313.62f}, {611.82f, 160.46f}, 15)},
         .startDot = {412.12f, 409.96f}, .endDot = {609.34f, 180.34f}, .mirrorsEater = true}}},
    // i
    {.strokes = {
        {.segments = {Segment::line({512.1f, 439.41f}, {512, 193.81f}, 100)},
         .startDot = {510.5f, 439.41f}, .endDot = {512, 193.81f}, .heading = 180},
        {.segments = {Segment::curve({513, 602.21f}, {473, 572.21f}, {473, 552.2f}, {513, 522.21f}, 40),
                      Segment::curve({513, 522.21f}, {553, 552.2f}, {553, 572.21f}, {513, 602.21f}, 40)},
         .startDot = {513, 562.21f}, .endDot = {513, 562.21f}, .isDot = true,
         .onRestart = Stroke::EndDot::kShrinks}},
     .placedDots = {4}},
    // j
    {.strokes = {
        {.segments = {Segment::line({557.93f, 487.33f}, {560.42f, 325.6f}, 55),
                      Segment::curve({560.42f, 325.6f}, {575.42f, 115}, {469.15f, 140}, {424.15f, 170.85f}, 75)},
         .startDot = {557.93f, 487.33f}, .endDot = {452.1f, 157.87f}, .heading = 180},
        {.segments = {Segment::curve({551.94f, 635.65f}, {521.94f, 605.65f}, {521, 585.65f}, {551.94f, 565.65f}, 40),
                      Segment::curve({551.94f, 565.65f}, {581, 585.65f}, {581.94f, 605.65f}, {551.94f, 635.65f}, 40)},
         .startDot = {555.93f, 598.15f}, .endDot = {555.93f, 598.15f}, .heading = 180, .isDot = true,
         .onRestart = Stroke::EndDot::kShrinks}},
     .placedDots = {4}},
    // k
    {.strokes = {
        {.segments = {Segment::line({411.66f, 568.7f}, {411.16f, 194.31f}, 90)},
         .startDot = {416.66f, 568.7f}, .endDot = {416.16f, 194.31f}},
        {.segments = {Segment::line({447.12f, 316.06f}, {600.86f, 444.9f}, 70)},
         .startDot = {437.12f, 346.06f}, .endDot = {600.86f, 444.9f}},
        {.segments = {Segment::line({477.12f, 356.06f}, {616.83f, 184.83f}, 60)},
         .startDot = {437.12f, 346.06f}, .endDot = {616.83f, 184.83f}}},
     .placedDots = {5}},
    // l
    {.strokes = {
        {.segments = {Segment::line({512.5f, 581.18f}, {512.4f, 176.34f}, 100)},
         .startDot = {515.5f, 581.18f}, .endDot = {515.4f, 176.34f}, .heading = 180}}},
    // m
    {.strokes = {
        {.segments = {Segment::line({322.31f, 493.32f}, {322.29f, 255}, 35)},
         .startDot = {322.31f, 493.32f}, .endDot = {322.31f, 260.7f}, .heading = 180},
        {.segments = {Segment::curve({321.31f, 483.32f}, {422.31f, 530}, {480, 513}, {514.5f, 408.96f}, 30),
                      Segment::line({514.5f, 405.96f}, {514.4f, 258.71f}, 20)},
         .startDot = {320.82f, 450.39f}, .endDot = {513, 257.21f}},
        {.segments = {Segment::curve({522.48f, 465.37f}, {580, 545}, {720, 525}, {700.69f, 373.52f}, 30),
                      Segment::line({700.69f, 370.52f}, {700.68f, 262.7f}, 20, 1)},
         .startDot = {517.49f, 458.38f}, .endDot = {702.69f, 261.7f}}}},
    // n
    {.strokes = {
        {.segments = {Segment::line({407.67f, 500.81f}, {406.67f, 262.69f}, 35)},
         .startDot = {411.17f, 491.82f}, .endDot = {412.17f, 260.7f}},
        {.segments = {Segment::curve({407.67f, 437.91f}, {457.67f, 477.91f}, {600, 630}, {611.34f, 400.97f}, 30),
                      Segment::line({611.34f, 400.97f}, {611.24f, 262.7f}, 20)},
         .startDot = {416.16f, 461.87f}, .endDot = {609.84f, 262.7f}}},
     .placedDots = {3}},
    // o
    {.strokes = {
        {.segments = {Segment::curve({526.98f, 508.3f}, {370, 550}, {350, 230}, {510.01f, 256.71f}, 90),
                      Segment::curve({510.01f, 256.71f}, {650, 250}, {670, 520}, {526.98f, 508.3f}, 90)},
         .startDot = {526.98f, 508.3f}, .endDot = {526.98f, 508.3f}, .middle = PointRange{51, 79},
         .onRestart = Stroke::EndDot::kLeftAlone}},
     .placedDots = {2}},
    // p
    {.strokes = {
        {.segments = {Segment::line({398.69f, 556.22f}, {401.18f, 197.8f}, 100)},
         .startDot = {398.69f, 556.22f}, .endDot = {401.18f, 202.8f}},
        {.segments = {Segment::curve({398.19f, 526.28f}, {655, 640}, {632, 517}, {611.32f, 400.97f}, 100),
                      Segment::curve({631.32f, 400.97f}, {560, 315}, {551.32f, 315}, {387.67f, 343.57f}, 80)},
         .startDot = {406.18f, 497.81f}, .endDot = {416.66f, 363.03f}}},
     .placedDots = {3}},
    // q
    {.strokes = {
        {.segments = {Segment::curve({624.33f, 522.27f}, {579.33f, 565}, {370, 635}, {412.68f, 394.92f}, 80),
                      Segment::curve({412.68f, 394.92f}, {422.68f, 320}, {480, 320}, {631.33f, 350.55f}, 80)},
         .startDot = {619.33f, 522.27f}, .endDot = {615.83f, 356.05f}, .middle = PointRange{51, 79}},
        {.segments = {Segment::line({624.32f, 561.21f}, {622.32f, 194.8f}, 70)},
         .startDot = {624.32f, 561.21f}, .endDot = {622.32f, 199.8f}}},
     .placedDots = {3}},
    // r
    {.strokes = {
        {.segments = {Segment::line({455.59f, 491.82f}, {455.58f, 251.71f}, 100)},
         .startDot = {455.59f, 491.82f}, .endDot = {453.1f, 256.71f}, .heading = 180},
        {.segments = {Segment::line({454.6f, 449.89f}, {578.39f, 508.3f}, 50)},
         .startDot = {454.6f, 449.89f}, .endDot = {578.39f, 508.3f}, .mirrorsEater = true}},
     .placedDots = {3}},
    // s
    {.strokes = {
        {.segments = {Segment::curve({596.36f, 483.84f}, {426.36f, 600}, {360.94f, 390}, {550.94f, 368.53f}, 180),
                      Segment::curve({550.94f, 368.53f}, {650.94f, 280}, {530.14f, 215}, {430.14f, 277.18f}, 180)},
         .startDot = {596.36f, 483.84f}, .endDot = {431.13f, 279.67f}}}},
    // t
    {.strokes = {
        {.segments = {Segment::line({504.01f, 552.72f}, {504, 206}, 100)},
         .startDot = {504.01f, 552.72f}, .endDot = {504.01f, 206}, .heading = 180},
        {.segments = {Segment::line({419.65f, 447.4f}, {603.35f, 447.4f}, 40)},
         .startDot = {419.65f, 447.4f}, .endDot = {603.35f, 447.4f}, .mirrorsEater = true}}},
    // u
    {.strokes = {
        {.segments = {Segment::line({412.67f, 506.8f}, {412.66f, 362.54f}, 80),
                      Segment::curve({412.66f, 362.54f}, {442.66f, 180}, {611.34f, 265}, {614.33f, 373.02f}, 130),
                      Segment::line({614.33f, 373.02f}, {614.32f, 511.8f}, 60)},
         .startDot = {412.67f, 506.8f}, .endDot = {609.34f, 503.8f}, .heading = 180}}},
    // v
    {.strokes = {
        {.segments = {Segment::line({414.16f, 497.31f}, {509.01f, 269.19f}, 100)},
         .startDot = {414.16f, 497.31f}, .endDot = {509.01f, 269.19f}},
        {.segments = {Segment::line({509.01f, 269.19f}, {608.84f, 499.81f}, 100)},
         .startDot = {509.01f, 269.19f}, .endDot = {608.84f, 499.81f}}},
     .placedDots = {3}},
    // w
    {.strokes = {
        {.segments = {Segment::line({324.81f, 497.81f}, {416.16f, 265.69f}, 100)},
         .startDot = {324.81f, 497.81f}, .endDot = {416.16f, 265.69f}},
        {.segments = {Segment::line({416.16f, 265.69f}, {513.5f, 500.31f}, 100)},
         .startDot = {416.16f, 265.69f}, .endDot = {513.5f, 500.31f}},
        {.segments = {Segment::line({513.5f, 500.31f}, {606.85f, 267.19f}, 100)},
         .startDot = {513.5f, 500.31f}, .endDot = {606.85f, 267.19f}},
        {.segments = {Segment::line({606.85f, 267.19f}, {699.19f, 503.3f}, 100)},
         .startDot = {606.85f, 267.19f}, .endDot = {699.19f, 503.3f}}},
     .placedDots = {3, 5, 7}},
    // x
    {.strokes = {
        {.segments = {Segment::line({415.16f, 501.31f}, {633.8f, 258.71f}, 100)},
         .startDot = {415.16f, 501.31f}, .endDot = {633.8f, 258.71f}},
        {.segments = {Segment::line({615.33f, 508.3f}, {395.19f, 254.21f}, 100)},
         .startDot = {615.33f, 508.3f}, .endDot = {395.19f, 254.21f}, .heading = 220}}},
    // y
    {.strokes = {
        {.segments = {Segment::line({407.17f, 566.2f}, {520.49f, 338.58f}, 90)},
         .startDot = {407.17f, 566.2f}, .endDot = {520.49f, 338.58f}},
        {.segments = {Segment::line({618.33f, 580.18f}, {452.6f, 176.84f}, 120)},
         .startDot = {618.33f, 580.18f}, .endDot = {452.6f, 176.84f}, .heading = 220}}},
    // z
    {.strokes = {
        {.segments = {Segment::line({412.67f, 501.31f}, {582.89f, 491.32f}, 80)},
         .startDot = {412.67f, 501.31f}, .endDot = {582.89f, 491.32f}, .mirrorsEater = true},
        {.segments = {Segment::line({582.89f, 491.32f}, {414.66f, 256.21f}, 100)},
         .startDot = {582.89f, 491.32f}, .endDot = {414.66f, 256.21f}, .heading = 180},
        {.segments = {Segment::line({414.66f, 256.21f}, {615.83f, 265.2f}, 80)},
         .startDot = {414.66f, 256.21f}, .endDot = {615.83f, 265.2f}, .mirrorsEater = true}},
     .placedDots = {3, 5}},
};
// clang-format on
