/*
 * Pins down the hairdos of the four salon animals, as tables and as strands on the screen. The
 * HairdoTest cases open a salon and examine the strands it built, while the HairdoTables cases
 * read kSalonAnimals directly and need no scene. Both rest on the same order: strands() holds the
 * front list first and the back list after it, so back strand i has the index front count + i. The
 * expected numbers are measurements of the present tables, so an intended change to a hairdo has
 * to be made here too.
 */
#include <algorithm>

#include "Classes/salon/SalonFixture.h"
#include "frame/HitDetectHelper.h"
#include "salon/SalonAnimals.h"

using namespace engine;
using namespace support;
using enum HairType;

namespace {

using HairdoTest = SalonTest;

TEST_F(HairdoTest, EachAnimalOpensInItsOwnStyle) {
    // Strands that are neither curls nor soft curls are straight. The lion has 172 + 40 = 212
    // strands and 52 curls, which leaves 160 straight ones; the yak's 51 + 18 = 69 are all soft
    // curls.
    const struct {
        int animal;
        int front, back, curls, softCurls;
        Color color;
        int lowestZ, highestZ;
    } kCases[] = {
        {kYak, 51, 18, 0, 69, {104, 61, 31}, 1239, 1363},
        {kMonkey, 97, 52, 0, 149, {82, 49, 28}, 1191, 1369},
        {kLion, 172, 40, 52, 0, {145, 47, 25}, 1148, 1318},
        {kPenguin, 37, 42, 0, 79, {30, 30, 30}, 1212, 1334},
    };
    for (const auto& want : kCases) {
        SCOPED_TRACE(want.animal);
        visit(want.animal);
        // Must hold before the span below is cut, since first() needs at least that many strands.
        ASSERT_EQ(std::ssize(strands()), want.front + want.back);
        EXPECT_EQ(std::ssize(sprites("Tavrelo_Curl_Hair_1.png")), want.curls);
        EXPECT_EQ(std::ssize(sprites("Tavrelo_Soft_Curl_Hair_1.png")), want.softCurls);
        EXPECT_EQ(std::ranges::count(strands(), want.color, &Strand::color), std::ssize(strands()));
        // Back strands share z-order 0. As the lowest front value is above 0, no front strand is
        // counted here.
        EXPECT_EQ(std::ranges::count(strands(), 0, &Strand::zOrder), want.back);
        const auto [lowest, highest] = std::ranges::minmax(std::span(strands()).first(want.front), {}, &Strand::zOrder);
        EXPECT_EQ(lowest->zOrder(), want.lowestZ);
        EXPECT_EQ(highest->zOrder(), want.highestZ);
    }
}

TEST_F(HairdoTest, StrandsFanOutFromTheHead) {
    // The indices include the seams between the lists: 51 for the yak and 172 for the lion are
    // first back strands, 211 for the lion and 78 for the penguin are last ones. Rotations are in
    // degrees and may pass 360, so 391.7561 isn't reduced to 31.7561.
    const struct {
        int animal, index;
        Vec2 root;
        float rotation, length;
        HairType type;
    } kCases[] = {
        {kYak, 0, {607.84f, 425.02f}, 0, 0.438462f, SoftCurl},
        {kYak, 51, {591.87f, 454.97f}, 0, 0.394872f, SoftCurl},
        {kMonkey, 0, {338.29f, 427.01f}, 325.1714f, 0.323077f, SoftCurl},
        {kMonkey, 16, {486.54f, 573.77f}, 365.0468f, 0.04f, SoftCurl},
        {kLion, 0, {356.76f, 475.93f}, 334.6689f, 0.597436f, Curl},
        {kLion, 3, {391.2f, 493.4f}, 341.4587f, 0.587179f, Straight},
        {kLion, 8, {458.09f, 483.42f}, 352.971f, 0.653846f, Straight},
        {kLion, 172, {299.85f, 487.41f}, 327.2621f, 0.487179f, Curl},
        {kLion, 211, {685.72f, 491.91f}, 391.7561f, 0.520513f, Curl},
        {kPenguin, 0, {409.67f, 466.95f}, 354.1767f, 0.374359f, SoftCurl},
        {kPenguin, 78, {657.26f, 332.17f}, 404.9209f, 0.45641f, SoftCurl},
    };
    for (const auto& want : kCases) {
        SCOPED_TRACE(format("animal %d, strand %d", want.animal, want.index));
        visit(want.animal);
        const Strand& strand = *strands().at(want.index);
        EXPECT_THAT(strand.root(), IsNear(want.root));
        EXPECT_NEAR(strand.rotation(), want.rotation, 0.001);
        EXPECT_NEAR(strand.length(), want.length, 1e-5);
        EXPECT_EQ(strand.type(), want.type);
        // The content size is that of a full strand whatever the length, which is a fraction of
        // it.
        EXPECT_EQ(strand.contentSize().height, kFullStrandLength);
    }
}

// Fails when a portrait is redrawn so that hair would grow out of thin air.
TEST_F(HairdoTest, EveryRootLiesOnItsPortrait) {
    for (int animal = kYak; animal <= kPenguin; ++animal) {
        visit(animal);
        // Animals are numbered from 1 and the table from 0.
        Sprite& portrait = sprite(kSalonAnimals[animal - 1].portrait);
        for (const Strand* strand : strands()) {
            // hitTest expects a point in the sprite's own space, so the root is converted first. A
            // transparent pixel under a root fails as well as a point outside the picture.
            EXPECT_TRUE(HitDetectHelper::hitTest(&portrait, portrait.toNodeSpace(strand->root())))
                << portrait.picture() << " at " << testing::PrintToString(strand->root());
        }
    }
}

// The spread of each list: where its roots lie, how long and how far turned its strands are.
TEST(HairdoTables, EachListKeepsItsSpread) {
    struct Range {
        float low, high;
    };
    // Each row holds the smallest and largest value of a list, so a single strand moved beyond the
    // others is noticed, while one moved within the spread is not. The last number counts strands
    // turned by more than 360 degrees.
    const struct {
        int animal;
        bool front;
        int count;
        Range x, y, length, rotation;
        int turnedPastFull;
    } kCases[] = {
        {1, true, 51, {400.68f, 609.34f}, {420.52f, 489.91f}, {0.330769f, 0.479487f}, {0, 0}, 0},
        {1, false, 18, {410.67f, 591.87f}, {424.52f, 482.42f}, {0.382051f, 0.441026f}, {0, 0}, 0},
        {2, true, 97, {337.79f, 623.82f}, {414.53f, 574.77f}, {0.04f, 0.530769f}, {325.171387f, 382.564758f}, 32},
        {2, false, 52, {322.31f, 626.31f}, {308.21f, 575.27f}, {0.246154f, 0.533333f}, {307.526825f, 396.37558f}, 20},
        {3, true, 172, {299.85f, 685.72f}, {470.44f, 608.21f}, {0.333333f, 0.653846f}, {327.517853f, 390.904877f}, 90},
        {3, false, 40, {299.85f, 685.72f}, {487.41f, 607.71f}, {0.335897f, 0.520513f}, {327.262085f, 391.756104f}, 18},
        {4, true, 37, {395.69f, 645.28f}, {451.47f, 525.85f}, {0.353846f, 0.525641f}, {351.533936f, 390.969757f}, 31},
        {4, false, 42, {374.23f, 662.75f}, {330.17f, 527.85f}, {0.364103f, 0.533333f}, {343.380219f, 404.920929f}, 27},
    };
    for (const auto& want : kCases) {
        SCOPED_TRACE(format("animal %d, %s", want.animal, want.front ? "front" : "back"));
        const Hairdo& hairdo = kSalonAnimals[want.animal - 1].hairdo;
        const std::span<const StrandStyle> list = want.front ? hairdo.front : hairdo.back;
        // An empty list would make minmax_element return the end, which must not be dereferenced
        // below.
        ASSERT_EQ(std::ssize(list), want.count);
        // The callable serves twice: as the projection that finds the two extreme strands and then
        // to read their values.
        const auto expectSpread = [&](Range range, float tolerance, auto value) {
            const auto [low, high] = std::ranges::minmax_element(list, {}, value);
            EXPECT_NEAR(value(*low), range.low, tolerance);
            EXPECT_NEAR(value(*high), range.high, tolerance);
        };
        expectSpread(want.x, 0.005f, [](const StrandStyle& strand) { return strand.root.x; });
        expectSpread(want.y, 0.005f, [](const StrandStyle& strand) { return strand.root.y; });
        // The table stores lengths in units; dividing by the full length gives the fraction that
        // Strand::length() reports.
        expectSpread(want.length, 1e-5f, [](const StrandStyle& strand) { return strand.length / kFullStrandLength; });
        // A strand's rotation depends on its hairdo too, so it is asked of the hairdo and not read
        // from the strand.
        const auto rotation = [&](const StrandStyle& strand) { return hairdo.rotationOf(strand); };
        expectSpread(want.rotation, 0.01f, rotation);
        EXPECT_EQ(std::ranges::count_if(list, [&](const StrandStyle& strand) { return rotation(strand) > 360; }),
                  want.turnedPastFull);
    }
}

TEST(HairdoTables, TheLionsCurlsLieInTheirRuns) {
    // Collects positions within the one list it is given, so back strands count from 0 again here.
    const auto curls = [](std::span<const StrandStyle> list) {
        std::vector<int> found;
        for (int i = 0; i < std::ssize(list); ++i) {
            if (list[i].type == Curl) found.push_back(i);
        }
        return found;
    };
    // Both ends of a run belong to it: {0, 2} gives 0, 1, 2.
    const auto runs = [](std::initializer_list<std::pair<int, int>> ranges) {
        std::vector<int> indices;
        for (const auto& [first, last] : ranges) {
            for (int i = first; i <= last; ++i) indices.push_back(i);
        }
        return indices;
    };
    const Hairdo& lion = kSalonAnimals[SalonTest::kLion - 1].hairdo;
    // The front runs hold 3 + 18 + 10 + 3 + 7 = 41 curls and the back runs 6 + 5 = 11, together
    // the 52 that the lion shows when it opens. Strand 75 is a real gap between two runs.
    EXPECT_EQ(curls(lion.front), runs({{0, 2}, {18, 35}, {65, 74}, {76, 78}, {165, 171}}));
    EXPECT_EQ(curls(lion.back), runs({{0, 5}, {35, 39}}));
}

}  // namespace
