#include <gmock/gmock.h>

#include <optional>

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

// A is one straight line, its points 4 units apart; following it to point 32 confirms point 22, to which the finger
// had come at least halfway from point 21.
TEST(StrokeProgress, KeepsTheProgressOfAFingerThatSlidesBackOnlyATremble) {
    const struct {
        float back;  // units behind point 22
        bool goneBack;
    } cases[] = {{0, false}, {4, false}, {13, false}, {15, true}, {30, true}};
    for (const auto& [back, goneBack] : cases) {
        StrokeProgress progress(strokeOf('A'), 2);
        ASSERT_TRUE(followPoints(progress, 0, 32));
        const StrokePath& path = progress.path();
        const Vec2 forward = (path[22] - path[21]) / distance(path[21], path[22]);
        progress.follow(path[22] - forward * back + Vec2{-forward.y, forward.x} * 3);
        EXPECT_EQ(progress.hasGoneBack(), goneBack) << back;
    }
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
        const int nearEnd = int(progress.path().size()) - 3;
        progress.follow(progress.path()[middle]);
        EXPECT_TRUE(followPoints(progress, middle, nearEnd)) << letter;
        EXPECT_TRUE(progress.isFinished()) << letter;

        progress.restart();
        progress.follow(progress.path()[nearEnd]);
        EXPECT_FALSE(progress.isFinished()) << letter;
    }
}

// Strokes that come back to within a fingertip of their start, after a long way round. The finger comes down a
// little to the side of the start, towards that later part of the stroke, and moves on along the stroke from there.
TEST(StrokeProgress, AStrokeThatComesBackBesideItsStartIsTracedFromItsStart) {
    std::string found;
    for (const auto& [letters, first] : {std::pair{std::span(kCapitalLetters), 'A'}, {std::span(kSmallLetters), 'a'}}) {
        for (std::size_t number = 0; number < letters.size(); ++number) {
            for (int strokeNo = 1; const Stroke& stroke : letters[number].usedStrokes()) {
                StrokeProgress progress(stroke, 2);
                const StrokePath& path = progress.path();
                float along = 0;
                std::optional<Vec2> closest;
                for (std::size_t i = 1; i < path.size(); ++i) {
                    along += distance(path[i - 1], path[i]);
                    const bool isCloser = !closest || distance(path[i], path[0]) < distance(*closest, path[0]);
                    if (along > 100 && isCloser) closest = path[i];
                }
                const std::string name = std::string(1, char(first + number)) + std::to_string(strokeNo++);
                if (stroke.isDot || !closest || distance(*closest, path[0]) > 30) continue;
                found += name + " ";

                const Vec2 aside = (*closest - path[0]) * std::min(1.0f, 14 / distance(*closest, path[0]));
                for (int i = 0; i < int(path.size()) - 2 && !progress.hasGoneBack(); ++i) {
                    progress.follow(path[i] + aside * std::max(0.0f, 1 - float(i) / 8));
                    if (i == 0) {
                        EXPECT_LT(progress.nearest(), 3) << name;
                    }
                }
                EXPECT_FALSE(progress.hasGoneBack()) << name;
                EXPECT_TRUE(progress.isFinished()) << name;
            }
        }
    }
    EXPECT_EQ(found, "O1 Q1 a1 b2 d1 g1 o1 ");
}

// J's stem has its points 5 units apart, and its hook begins 30 units below. A finger that trembles back by a point is
// still on the stem.
TEST(StrokeProgress, AFingerThatTremblesBackAPointStaysWhereItIs) {
    StrokeProgress progress(strokeOf('J'), 2);
    ASSERT_TRUE(followPoints(progress, 0, 51));
    progress.follow(progress.path()[50] + Vec2{-4, 0});
    EXPECT_EQ(progress.nearest(), 50);
    EXPECT_FALSE(progress.hasGoneBack());
}

// Begun and ended up to 20 units beyond the start, which is also the end.
TEST(StrokeProgress, ARingMayBeBegunEarlyAndOverrun) {
    for (const char letter : {'O', 'Q', 'a', 'o'}) {
        SCOPED_TRACE(letter);
        StrokeProgress progress(strokeOf(letter), 2);
        const StrokePath& path = progress.path();
        const int last = int(path.size()) - 1;
        int early = last;
        while (distance(path[early - 1], path[0]) < 20) --early;
        int late = 0;
        while (distance(path[late + 1], path[0]) < 20) ++late;

        ASSERT_TRUE(followPoints(progress, early, last));
        EXPECT_EQ(progress.nearest(), 0);
        ASSERT_TRUE(followPoints(progress, 0, last - 10));
        EXPECT_FALSE(progress.isFinished());
        ASSERT_TRUE(followPoints(progress, last - 9, last));
        ASSERT_TRUE(followPoints(progress, 0, late));
        EXPECT_TRUE(progress.isFinished());
    }
}

// The dots of i and j are rings 45 to 60 units wide and 70 to 80 tall, drawn bigger still. A finger anywhere on one
// covers the whole ring, its end too; farther off it strays.
TEST(StrokeProgress, ADotIsFinishedByAFingerAnywhereOnIt) {
    const struct {
        Vec2 offset;  // from the dot's middle
        bool isOn;
    } cases[] = {{{0, 0}, true},     {{0, 40}, true},   {{50, 0}, true},
                 {{-45, -45}, true}, {{0, 100}, false}, {{90, 0}, false}};
    for (const char letter : {'i', 'j'}) {
        const Stroke& dot = strokeOf(letter, 2);
        for (const auto& [offset, isOn] : cases) {
            SCOPED_TRACE(std::string(1, letter) + " " + testing::PrintToString(offset));
            StrokeProgress progress(dot, 6);
            progress.follow(dot.startDot + offset);
            EXPECT_EQ(progress.isFinished(), isOn);
            EXPECT_EQ(progress.isAstray(dot.startDot + offset), !isOn);
        }
    }
}

}  // namespace
