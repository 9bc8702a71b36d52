/*
 * Plays the dot-to-dot screen with simulated touches and checks the lines drawn, the sounds played
 * and the animal number stored. A dragged stroke and a row of taps are both made from the same
 * closed outline, so either way of joining can be held against the same results. Finished lines
 * are read from the first draw node and the band that trails from the last dot to the finger from
 * the second. Dots are looked up by the current AnimalNo and nodes at each call, so a screen has
 * to be open before the helpers are used.
 */
#include "support/GameTest.h"
#include "tracing/AnimalRoster.h"
#include "tracing/Connect_Dot.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;

constexpr Color kDragged{252, 62, 98};
constexpr Color kTapped{255, 0, 0};

class DotToDot : public GameTest {
public:
    // Dots are numbered from 1, so dot(1) is dots()[0], and a number of 0 would read before the
    // first dot.
    static Vec2 dot(int number) { return dotPicture(AnimalNo).dots()[number - 1]; }
    static std::vector<Vec2> outline() {
        std::vector<Vec2> dots(dotPicture(AnimalNo).dots().begin(), dotPicture(AnimalNo).dots().end());
        // The first dot comes again at the end to close the picture: 10 dots give 11 points and so
        // 10 lines.
        dots.push_back(dots.front());
        return dots;
    }
    static std::span<const DrawNode::Segment> lines() { return nodesOfType<DrawNode>().at(0)->segments(); }
    static std::span<const DrawNode::Segment> band() { return nodesOfType<DrawNode>().at(1)->segments(); }
    static SkeletonNode& animal() { return layer<SkeletonNode>(); }

    void joinByDragging() { stroke(outline(), 4); }
    void joinByTapping() {
        for (const Vec2 point : outline()) tap(point);
    }

    Names numbersSpoken() {
        Names spoken = sounds();
        std::erase_if(spoken, [](const std::string& file) { return !file.starts_with("Number_"); });
        return spoken;
    }
};

class EveryPicture : public DotToDot, public WithParamInterface<int> {};

TEST_P(EveryPicture, IsFinishedByDraggingAndByTapping) {
    const int number = GetParam();
    const int dotCount = dotPicture(number).dotCount;
    Names counting;
    for (int i = 1; i <= dotCount; ++i) counting.push_back(format("Number_%d.mp3", i));

    for (const bool drags : {true, false}) {
        SCOPED_TRACE(drags ? "dragging" : "tapping");
        open("Connect_Dot", number);
        EXPECT_FALSE(animal().isVisible());
        drags ? joinByDragging() : joinByTapping();
        tap(dot(1));  // a closed picture takes no more lines

        // The outline ends on dot 1 again, yet each number is expected once: closing the picture
        // is not counted aloud.
        EXPECT_EQ(numbersSpoken(), counting);
        EXPECT_THAT(lines(),
                    AllOf(SizeIs(dotCount), Each(Field(&DrawNode::Segment::color, drags ? kDragged : kTapped))));
        EXPECT_THAT(band(), IsEmpty());
        EXPECT_TRUE(animal().isVisible());
        EXPECT_EQ(animal().file(), std::string(AnimalRoster::mixedName(number)) + ".json");

        forgetEvents();
        wait(5);
        EXPECT_THAT(sounds(), ElementsAre(format("Animal_Sfx_%d.mp3", number), format("Object_%d.mp3", number)));
        EXPECT_THAT(lines(), IsEmpty());
        EXPECT_FALSE(shows("Coonect_Dot_1.png"));
        EXPECT_THAT(sprites("Star_13.png"), IsEmpty());
        // The last picture stores a number one past the roster. The wrap to 1 comes with the
        // arrow, as the Zebra test shows.
        EXPECT_EQ(store::getInt("Connect_Dot"), number + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, EveryPicture, Range(1, kAnimalCount + 1));

TEST_F(DotToDot, OnlyThePenAndTheNextDotCount) {
    open("Connect_Dot", kLion);
    // Three wrong starts: from a dot that is not the pen's, on a dot that is not next, and from
    // the right dot to one too far on.
    drag(dot(2), dot(3));
    tap(dot(4));
    drag(dot(1), dot(11));
    EXPECT_THAT(lines(), IsEmpty());

    down(0, dot(1));
    // Reaching dot 2 draws the first line and moves the start of the band there. The lift then
    // drops the band but keeps the line, so the drag from dot 2 makes it two.
    slide(0, dot(1), dot(2));
    move(0, {500, 400});
    ASSERT_THAT(band(), SizeIs(1));
    EXPECT_EQ(band()[0].from, dot(2));
    up(0, {500, 400});
    EXPECT_THAT(band(), IsEmpty());

    drag(dot(2), dot(3));
    EXPECT_TRUE(played("click.mp3")) << "the pen went back to the last dot reached";
    EXPECT_THAT(lines(), SizeIs(2));
}

TEST_F(DotToDot, TheNextTouchCarriesAPenWhoseTouchWasCancelled) {
    open("Connect_Dot", kLion);
    down(0, dot(1));
    move(0, {500, 600});
    cancel(0);
    drag({600, 500}, dot(2));
    EXPECT_THAT(lines(), SizeIs(1));
    EXPECT_THAT(band(), IsEmpty());
}

TEST_F(DotToDot, OnlyTheFingerThatHoldsThePenDraws) {
    open("Connect_Dot", kLion);
    const Vec2 resting{120, 700}, halfway = lerp(dot(1), dot(2), 0.5f);
    down(1, resting);  // before the pen was taken
    down(0, dot(1));
    slide(0, dot(1), halfway);
    // The band must end exactly where finger 0 stopped. If another finger had taken over the pen,
    // that end would have moved.
    const auto bandToFinger = [&] { return band().size() == 1 && band()[0].to == halfway; };

    rub(1, resting, 4);
    down(2, dot(2));  // while the pen is held
    move(2, lerp(dot(2), dot(3), 0.5f));
    up(2, dot(2));
    up(1, resting);
    EXPECT_TRUE(bandToFinger());
    EXPECT_THAT(lines(), IsEmpty());

    slide(0, halfway, dot(2));
    EXPECT_THAT(lines(), SizeIs(1));
}

TEST_F(DotToDot, TheAnimalIsKeptAcrossRunsAndWrapsAfterTheZebra) {
    open("Connect_Dot", 25);
    joinByTapping();
    open("Alphabet_Level_Screen");
    wait(2);
    EXPECT_EQ(store::getInt("Connect_Dot"), 25) << "left before the reward";

    open("Connect_Dot", 25);
    joinByTapping();
    wait(2);
    relaunch();
    // The scene is created without open(), so no number is passed in and the stored one decides:
    // finishing 25 stored 26, the Zebra.
    director().replaceScene(Connect_Dot::createScene());
    frame();
    EXPECT_EQ(animal().file(), "Zebra.json");

    joinByDragging();
    wait(2.1f);
    Ads_Count = 8;
    forgetEvents();
    tap(Arrow::kCorner);
    EXPECT_EQ(animal().file(), "Ant.json");
    EXPECT_EQ(store::getInt("Connect_Dot"), 1);
    EXPECT_THAT(hostRequests(), ElementsAre("showFullAd"));
    EXPECT_EQ(Ads_Count, 2);
}

TEST_F(DotToDot, AChildFromTheChooserHearsOneOfTheFirstTwoIntroductions) {
    // The introduction varies from visit to visit, hence the repeats. If one visit in three played
    // another file, all twelve would miss it with a chance of (2/3)^12, under 1 %.
    for (int visit = 0; visit < 12; ++visit) {
        IsLevel = true;
        open("Connect_Dot", kLion);
        EXPECT_THAT(sounds(), ElementsAre(AnyOf("Connect_1.mp3", "Connect_2.mp3")));
    }
}

}  // namespace
