#include <gmock/gmock.h>

#include "support/Matchers.h"
#include "tracing/CapitalLetters.h"
#include "tracing/SmallLetters.h"
#include "tracing/StrokeProgress.h"

namespace {

using engine::Vec2;
using support::IsNear;
using Counts = std::vector<std::vector<int>>;

const Stroke& strokeOf(char letter, int strokeNo = 1) {
    return (letter < 'a' ? kCapitalLetters[letter - 'A'] : kSmallLetters[letter - 'a']).strokes[strokeNo - 1];
}

Counts pointCounts(std::span<const Letter> letters) {
    Counts counts;
    for (const Letter& letter : letters) {
        counts.emplace_back();
        for (const Stroke& stroke : letter.usedStrokes()) counts.back().push_back(int(pathOf(stroke).size()));
    }
    return counts;
}

// Puts the finger on each of the points in turn. False as soon as that counts as going back.
bool followPoints(StrokeProgress& progress, int first, int last) {
    for (int i = first; i <= last; ++i) {
        progress.follow(progress.path()[i]);
        if (progress.hasGoneBack()) return false;
    }
    return true;
}

TEST(StrokePath, EveryStrokeHasItsNumberOfPoints) {
    // clang-format off
    EXPECT_EQ(pointCounts(kCapitalLetters), (Counts{
        {101, 102, 72}, {82, 121, 121}, {171}, {101, 151}, {102, 61, 61, 61}, {101, 62, 62}, {172, 32}, {92, 92, 62},
        {102}, {153}, {92, 71, 62}, {102, 61}, {132, 81, 82, 132}, {102, 92, 102}, {182}, {102, 101}, {182, 81},
        {102, 101, 82}, {362}, {102, 102}, {275}, {101, 102}, {102, 101, 102, 102}, {101, 101}, {92, 92, 81},
        {72, 111, 72}}));
    EXPECT_EQ(pointCounts(kSmallLetters), (Counts{
        {162, 61}, {71, 273}, {121}, {169, 62}, {51, 162}, {112, 62}, {77, 88}, {47, 47}, {102, 82}, {132, 82},
        {91, 72, 62}, {102}, {37, 52, 52}, {36, 53}, {182}, {102, 182}, {162, 71}, {102, 51}, {362}, {102, 41}, {274},
        {102, 101}, {101, 102, 102, 101}, {101, 102}, {92, 122}, {82, 102, 82}}));
    // clang-format on
}

TEST(StrokePath, RunsFromTheStartToTheEndAndKeepsItsJoints) {
    const StrokePath leftwards = fillPoints({401.18f, 660.58f}, {401, 281.62f}, 80);
    EXPECT_THAT(leftwards[1], IsNear({401.18f, 660.58f}));
    EXPECT_THAT(leftwards[2], IsNear({401.17773f, 655.843f}));
    EXPECT_EQ(leftwards.back(), (Vec2{401, 281.62f}));
    EXPECT_EQ(fillPoints({500, 600}, {500, 300}, 40), (StrokePath{{500, 600}, {500, 300}}));

    const StrokePath bowl = pathOf(strokeOf('G'));
    EXPECT_EQ(bowl[120], (Vec2{530.01f, 296.64f}));
    EXPECT_EQ(bowl[121], bowl[120]);
    EXPECT_THAT(pathOf(strokeOf('m', 3)).back(), IsNear({700.68048f, 268.091f}));
}

TEST(StrokeProgress, AllowsSlidingBackAsFarAsTheLastConfirmedPoint) {
    StrokeProgress progress(strokeOf('A'), 2);
    ASSERT_TRUE(followPoints(progress, 0, 32));
    EXPECT_TRUE(followPoints(progress, 22, 22));
    EXPECT_FALSE(followPoints(progress, 21, 21));
}

TEST(StrokeProgress, DoesNotFinishWhenTheMiddleWasSkipped) {
    const struct {
        char letter;
        int strokeNo;
        int middle;
    } cases[] = {{'O', 1, 51}, {'Q', 1, 79}, {'a', 1, 60}, {'b', 2, 81},
                 {'d', 1, 60}, {'g', 1, 19}, {'o', 1, 60}, {'q', 1, 60}};
    for (const auto& [letter, strokeNo, middle] : cases) {
        StrokeProgress progress(strokeOf(letter, strokeNo), 2);
        const Vec2 nearEnd = progress.path().end()[-3];
        progress.follow(progress.path()[middle]);
        progress.follow(nearEnd);
        EXPECT_TRUE(progress.isFinished()) << letter;

        progress.restart();
        progress.follow(nearEnd);
        EXPECT_FALSE(progress.isFinished()) << letter;
    }
}

TEST(StrokeProgress, ARingMayBeBegunEarlyAndOverrun) {
    for (const char letter : {'O', 'Q', 'a', 'o'}) {
        SCOPED_TRACE(letter);
        StrokeProgress progress(strokeOf(letter), 2);
        const int last = int(progress.path().size()) - 1;
        ASSERT_TRUE(followPoints(progress, last - 8, last));
        EXPECT_EQ(progress.nearest(), 0);

        ASSERT_TRUE(followPoints(progress, 0, last - 10));
        EXPECT_FALSE(progress.isFinished());
        ASSERT_TRUE(followPoints(progress, 4, 4));
        EXPECT_TRUE(progress.isFinished());
    }
}

}  // namespace
