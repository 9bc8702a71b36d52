#include "Classes/salon/SalonFixture.h"
#include "frame/HitDetectHelper.h"
#include "salon/SalonAnimals.h"

using namespace engine;
using namespace support;
using enum HairType;

namespace {

using HairdoTest = SalonTest;

TEST_F(HairdoTest, EachAnimalOpensInItsOwnStyle) {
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
        ASSERT_EQ(std::ssize(strands()), want.front + want.back);
        EXPECT_EQ(std::ssize(sprites("Tavrelo_Curl_Hair_1.png")), want.curls);
        EXPECT_EQ(std::ssize(sprites("Tavrelo_Soft_Curl_Hair_1.png")), want.softCurls);
        EXPECT_EQ(std::ranges::count(strands(), want.color, &Strand::color), std::ssize(strands()));
        EXPECT_EQ(std::ranges::count(strands(), 0, &Strand::zOrder), want.back);
        const auto [lowest, highest] = std::ranges::minmax(std::span(strands()).first(want.front), {}, &Strand::zOrder);
        EXPECT_EQ(lowest->zOrder(), want.lowestZ);
        EXPECT_EQ(highest->zOrder(), want.highestZ);
    }
}

TEST_F(HairdoTest, StrandsFanOutFromTheHead) {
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
        EXPECT_EQ(strand.contentSize().height, kFullStrandLength);
    }
}

// Fails when a portrait is redrawn so that hair would grow out of thin air.
TEST_F(HairdoTest, EveryRootLiesOnItsPortrait) {
    for (int animal = kYak; animal <= kPenguin; ++animal) {
        visit(animal);
        Sprite& portrait = sprite(kSalonAnimals[animal - 1].portrait);
        for (const Strand* strand : strands()) {
            EXPECT_TRUE(HitDetectHelper::hitTest(&portrait, portrait.toNodeSpace(strand->root())))
                << portrait.picture() << " at " << testing::PrintToString(strand->root());
        }
    }
}

}  // namespace
