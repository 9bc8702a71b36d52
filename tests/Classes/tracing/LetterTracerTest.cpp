/*
 * Traces letters on both tracing screens with simulated fingers and judges the outcome by the
 * eater's place, the food left, the pixels of the trail and the recorded sounds. The helpers build
 * on each other: openLetter waits until a stroke can be begun, traceUpTo leads finger 0 along a
 * path, traceStroke adds the lift, and finishLetter repeats that for the whole letter and waits
 * through the reward. Sounds serve as signals: btn_tap.mp3 for a stroke begun and test2.mp3 for
 * one finished. Strokes have to be traced in their order, with a pause between them, because just
 * one is offered at a time.
 */
#include <numbers>
#include <random>

#include "frame/Setting_panel.h"
#include "frame/mHelper.h"
#include "support/GameTest.h"
#include "tracing/AlphabatTracing.h"
#include "tracing/AnimalRoster.h"
#include "tracing/CapitalLetters.h"
#include "tracing/SmallLetters.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;

constexpr Color kYellow{255, 255, 0};
constexpr float kUntilOffered = 2.5f;  // seconds; the dots of any letter have landed by then

// Letters are named by themselves: 'B' is traced on the capitals' screen, 'b' on the other.
class Tracing : public GameTest {
public:
    // Relies on ASCII, where 'Z' is 90 and 'a' is 97. Anything but a letter would give an index
    // outside the tables.
    static bool isCapital(char letter) { return letter < 'a'; }
    static int numberOf(char letter) { return letter - (isCapital(letter) ? 'A' : 'a') + 1; }
    static const char* screenOf(char letter) { return isCapital(letter) ? "AlphabatTracing" : "SmallTracing"; }
    static std::span<const Stroke> strokesOf(char letter) {
        return (isCapital(letter) ? kCapitalLetters : kSmallLetters)[numberOf(letter) - 1].usedStrokes();
    }

    void openLetter(char letter) {
        open(screenOf(letter), numberOf(letter));
        wait(kUntilOffered);
    }

    // Of whichever of the six kinds was drawn.
    static std::vector<Sprite*> mealSprites(std::initializer_list<int> pictures) {
        std::vector<Sprite*> found;
        for (int kind = 1; kind <= 6; ++kind) {
            for (const int number : pictures) {
                std::ranges::copy(sprites(format("Eat_Obj%d_%d.png", kind, number)), std::back_inserter(found));
            }
        }
        return found;
    }
    // The eater may be showing either of two pictures, so both are looked for. With neither on the
    // screen, at(0) throws.
    static Sprite& eater() { return *mealSprites({1, 2}).at(0); }
    static int foodInSight() {
        // Eaten food may be hidden or shrunk to nothing, so both are tested. Food that is growing
        // back counts as soon as its scale is above 0.
        const auto isSeen = [](Sprite* food) { return food->isVisible() && food->scaleX() > 0; };
        return int(std::ranges::count_if(mealSprites({3}), isSeen));
    }

    // From the eater to point `last`, or until the stroke is finished, in moves of a child's size. Leaves the finger
    // down.
    void traceUpTo(const StrokePath& path, int last, Vec2 wobble = {}) {
        // Earlier strokes may have sounded already, so the loop watches for a change in the count,
        // not for the sound itself.
        const int finished = timesPlayed("test2.mp3");
        Vec2 finger = eater().position();
        down(0, finger);
        for (int i = 1; i <= last && timesPlayed("test2.mp3") == finished; ++i) {
            // Points closer than 12 units to the finger are passed over: with points 5 units
            // apart, those at 5 and 10 are skipped and the one at 15 is sent. Point `last` is sent
            // however close it is, so the finger ends exactly there.
            if (i < last && distance(finger, path[i] + wobble) < 12) continue;
            move(0, finger = path[i] + wobble);
        }
    }

    void traceStroke(const Stroke& stroke) {
        const StrokePath path = pathOf(stroke);
        traceUpTo(path, int(path.size()) - 1);
        // The lift comes even if the stroke was finished on the way, so that no finger is still
        // down when the next one begins.
        up(0, path.back());
    }

    // Up to the moment at which the next arrow pulses.
    void finishLetter(char letter) {
        for (const Stroke& stroke : strokesOf(letter)) {
            traceStroke(stroke);
            // Until the next dot is ready a touch on it is refused, so tracing on without this
            // pause would fail.
            wait(0.8f);
        }
        wait(5.8f);
    }
};

class EveryLetter : public Tracing, public WithParamInterface<char> {};

TEST_P(EveryLetter, IsTracedToItsAnimal) {
    const char letter = GetParam();
    const int number = numberOf(letter);
    openLetter(letter);
    // Asked before tracing, because the reward plays this file for both cases and would hide the
    // difference.
    EXPECT_EQ(played(format("Letters_%d.mp3", number)), isCapital(letter));

    finishLetter(letter);
    // An assert, because after an unfinished letter there may be fewer than five sounds, and the
    // range below would then begin before the first.
    ASSERT_EQ(timesPlayed("test2.mp3"), int(strokesOf(letter).size()));
    const Names heard = sounds();
    // Just the reward is compared, not the sounds of tracing. Small letters use the capital's file
    // too: 'b' has number 2 and expects B.mp3.
    EXPECT_THAT(Names(heard.end() - 5, heard.end()),
                ElementsAre(format("%c.mp3", 'A' + number - 1), "effect_clap_1.mp3", format("Letters_%d.mp3", number),
                            "isfor.mp3", format("Object_%d.mp3", number)));
    EXPECT_EQ(layer<SkeletonNode>().file(), std::string(AnimalRoster::mixedName(number)) + ".json");
    EXPECT_THAT(layer<SkeletonNode>().position(), IsNear({562, 210}));
    EXPECT_EQ(layer<Label>().text(), AnimalRoster::upperName(number));
    EXPECT_THAT(layer<Label>().position(), IsNear({512, 150}));
    // Both cases save under one key: 'a' and 'A' share Level2_Star1.
    EXPECT_EQ(store::getInt(format("Level2_Star%d", number)), 1);
    EXPECT_EQ(foodInSight(), 0);

    const bool isLast = number == kZebra;
    EXPECT_EQ(layer<Setting_panel>().isOpen(), isLast);
    EXPECT_EQ(shows("food_next.png"), !isLast);
}

// Food and trail are seen only inside the art, so a stroke that left it would lead the child into nothing.
TEST_P(EveryLetter, HasArtThatContainsItsStrokes) {
    const char letter = GetParam();
    open(screenOf(letter), numberOf(letter));
    // The mask cuts the letter out of the art, so alpha 0 means that a point lies inside the
    // letter.
    const Picture holes{layer<MaskNode>().getMasked()->readPixels()};
    for (const Stroke& stroke : strokesOf(letter)) {
        StrokePath path = pathOf(stroke);
        // The stem of d runs on below its foot, but is finished before it gets there.
        if (letter == 'd') std::erase_if(path, [](Vec2 point) { return point.y < 150; });
        for (const Vec2 point : path) {
            // Testing 10 units to each side keeps a stroke from running right along the edge,
            // where the food would be half hidden.
            for (const Vec2 margin : {Vec2{10, 0}, Vec2{-10, 0}, Vec2{0, 10}, Vec2{0, -10}}) {
                ASSERT_EQ(holes.at(point + margin).a, 0) << PrintToString(point);
            }
        }
    }
}

// 'Z' + 1 is an int, so the type is named to keep the parameters chars. The end of a Range is left
// out, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Capital, EveryLetter, Range<char>('A', 'Z' + 1));
INSTANTIATE_TEST_SUITE_P(Small, EveryLetter, Range<char>('a', 'z' + 1));

TEST_F(Tracing, AStrokeStartsAgainWhenTheFingerGoesBackStraysOrIsLost) {
    const StrokePath path = pathOf(strokesOf('L')[0]);
    const Vec2 painted = path[30] + Vec2{26, 0};  // beside the food
    // Each slip begins with the finger at point 60 of the stem.
    const std::pair<const char*, std::function<void()>> slips[] = {
        {"goes back", [&] { move(0, path[40]); }},
        {"strays",
         [&] {
             // 51 units to the side is too far, while the wobble of 40 in the trail test is still
             // accepted, so the limit for this stroke lies between them.
             move(0, path[60] + Vec2{51, 0});
         }},
        {"lifts", [&] { up(0, path[60]); }},
        {"is cancelled", [&] { cancel(0); }},
    };
    for (const auto& [name, slip] : slips) {
        SCOPED_TRACE(name);
        openLetter('L');
        const int served = foodInSight();
        traceUpTo(path, 60);
        // This assert and the one on the colour prove that something was eaten and painted.
        // Without them the checks after the slip could pass although nothing had happened.
        ASSERT_LT(foodInSight(), served);
        wait(1);  // for the crumbs to clear
        ASSERT_THAT(picture().at(painted), IsColor(kYellow));

        slip();
        // The eater is back at once, before any time passes; the food and the trail get a second
        // to recover.
        EXPECT_EQ(eater().position(), path[0]);
        wait(1);
        EXPECT_EQ(foodInSight(), served);
        EXPECT_THAT(picture().at(painted), Not(IsColor(kYellow)));

        traceStroke(strokesOf('L')[0]);
        EXPECT_EQ(timesPlayed("test2.mp3"), 1);
    }
}

TEST_F(Tracing, OnlyTheFingerThatBeganTheStrokeTracesIt) {
    const StrokePath path = pathOf(strokesOf('L')[0]);
    openLetter('L');
    down(1, {100, 100});  // down before the stroke began
    traceUpTo(path, 30);
    const Vec2 eaten = eater().position();

    // Fingers 1 and 2 both go to the end of the stem, where they would finish the stroke if they
    // counted. Cancelling finger 1 must not send the eater back either.
    down(2, path[95]);
    move(2, path[100]);
    up(2, path[100]);
    move(1, path[100]);
    cancel(1);
    EXPECT_FALSE(played("test2.mp3"));
    EXPECT_EQ(eater().position(), eaten);

    for (int i = 40; i < int(path.size()); i += 10) move(0, path[i]);
    // The stem has 102 points, so the loop stops at 100 and the end, 101, needs a move of its own.
    move(0, path.back());
    EXPECT_EQ(timesPlayed("test2.mp3"), 1);
}

TEST_F(Tracing, ARingIsKeptWhenBegunJustBeforeItsStartAndRunPastItsEnd) {
    for (const char letter : {'O', 'o'}) {
        openLetter(letter);
        const StrokePath path = pathOf(strokesOf(letter)[0]);
        const int last = int(path.size()) - 1;
        // Both rings have 182 points, so `last` is 181: the finger lands on 177, moves to 179,
        // goes from 8 to 168 in steps of 8 and then jumps over the joint to 3. It passes the joint
        // twice, and just the second time may finish the ring.
        down(0, path[last - 4]);
        move(0, path[last - 2]);
        for (int i = 8; i <= last - 12; i += 8) move(0, path[i]);
        EXPECT_FALSE(played("test2.mp3")) << letter;
        move(0, path[3]);
        EXPECT_TRUE(played("test2.mp3")) << letter;
    }
}

// The dot of an i or a j is smaller than a child's fingertip. It is dotted with a dab: the finger comes down anywhere
// on it and nudges it a little, any way. Or the finger goes round it, either way.
TEST_F(Tracing, TheDotOfIAndJIsFinishedByADabOrByGoingRound) {
    constexpr int kDabs = 10;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    for (const char letter : {'i', 'j'}) {
        SCOPED_TRACE(letter);
        const Stroke& dot = strokesOf(letter)[1];
        const auto offerTheDot = [&] {
            openLetter(letter);
            traceStroke(strokesOf(letter)[0]);
            wait(0.8f);
            // The first stroke has played test2.mp3 too, so it is forgotten and played() answers
            // for the dot alone.
            forgetEvents();
        };

        // Seeded by the letter, so that a failing dab comes again on the next run. Another
        // standard library may still draw other dabs, since its distributions may differ.
        std::mt19937 dice(letter);
        const auto somewhere = [&](float least, float most) {
            const float angle = std::uniform_real_distribution<float>(0, kTurn)(dice);
            return Vec2{std::cos(angle), std::sin(angle)} * std::uniform_real_distribution<float>(least, most)(dice);
        };
        int dotted = 0;
        for (int dab = 0; dab < kDabs; ++dab) {
            offerTheDot();
            const Vec2 landing = dot.startDot + somewhere(0, 45);  // on the dot as the letter shows it
            // At worst the nudge leads straight outwards and ends 45 + 30 = 75 units from the
            // middle of the dot.
            const Vec2 nudged = landing + somewhere(10, 30);
            down(0, landing);
            slide(0, landing, nudged, 8);
            up(0, nudged);
            dotted += played("test2.mp3");
        }
        EXPECT_EQ(dotted, kDabs);

        for (const bool backwards : {false, true}) {
            offerTheDot();
            StrokePath ring = pathOf(dot);
            if (backwards) std::ranges::reverse(ring);
            stroke(ring);
            EXPECT_TRUE(played("test2.mp3")) << (backwards ? "going round backwards" : "going round");
        }
    }
}

TEST_F(Tracing, AStrokeIsFinishedShortOfItsEnd) {
    // A's first stroke ends at point 100 and is finished at 98; l's ends at 101 and is finished at
    // 95. Stopping one point earlier first pins the number from both sides.
    for (const auto& [letter, finishingPoint] : {std::pair{'A', 98}, std::pair{'l', 95}}) {
        openLetter(letter);
        const StrokePath path = pathOf(strokesOf(letter)[0]);
        traceUpTo(path, finishingPoint - 1);
        EXPECT_FALSE(played("test2.mp3")) << letter;
        move(0, path[finishingPoint]);
        EXPECT_TRUE(played("test2.mp3")) << letter;
    }
}

TEST_F(Tracing, OnlyTheOfferedStrokeCanBeStarted) {
    const StrokePath stem = pathOf(strokesOf('H')[0]);
    const StrokePath otherStem = pathOf(strokesOf('H')[1]);
    openLetter('H');
    drag(otherStem.front(), otherStem.back());
    drag(stem.back(), stem.front());
    EXPECT_FALSE(played("btn_tap.mp3"));

    traceStroke(strokesOf('H')[0]);
    // No wait here: the first stem is done and the second's dot is still popping up, so neither
    // touch may begin a stroke. The one btn_tap.mp3 is that of the stem just traced.
    tap(stem.front());
    drag(otherStem.front(), otherStem.back());
    EXPECT_EQ(timesPlayed("btn_tap.mp3"), 1);
    EXPECT_EQ(timesPlayed("false_tip.mp3"), 1) << "the popping dot shakes";
}

TEST_F(Tracing, TheTrailShowsOnlyInsideTheLetterUntilTheReward) {
    const StrokePath path = pathOf(strokesOf('L')[0]);
    // Tracing 40 units off the middle spreads the trail over the letter's edge, so that there is
    // paint at `outside` to be hidden.
    const Vec2 wobble{40, 0};
    const Vec2 inside = path[30] + Vec2{25, 0};
    const Vec2 outside = path[30] + Vec2{58, 0};
    openLetter('L');
    const Color background = picture().at(outside);

    traceUpTo(path, int(path.size()) - 1, wobble);
    up(0, path.back());
    wait(0.8f);
    EXPECT_THAT(picture().at(inside), IsColor(kYellow));
    EXPECT_THAT(picture().at(outside), IsColor(background));

    traceStroke(strokesOf('L')[1]);
    wait(6);
    // The reward shows the letter at half size and 210 units higher. A point at (-100, -100) from
    // the centre is then found at (-50, 160).
    const Vec2 lifted = lerp(winCenter(), outside, 0.5f) + Vec2{0, 210};
    EXPECT_THAT(picture().at(lifted), IsColor(kYellow));
}

TEST_F(Tracing, TheEaterFollowsTheFingerAndFacesAlongTheStroke) {
    const StrokePath path = pathOf(strokesOf('Z')[0]);
    openLetter('Z');
    traceUpTo(path, 30);
    // Such a move has no direction, so the eater must keep the rotation it had and not take one
    // from a zero vector.
    move(0, path[30]);  // a move of no length
    EXPECT_EQ(eater().position(), path[30]);
    EXPECT_NEAR(eater().rotation(), 90, 0.1);

    move(0, path.back());
    wait(0.8f);
    EXPECT_EQ(eater().rotation(), 220);
    EXPECT_TRUE(eater().isFlippedX());
}

TEST_F(Tracing, FoodOnItsWayBackDoesNotLandOnAFinishedStroke) {
    const StrokePath path = pathOf(strokesOf('l')[0]);
    openLetter('l');
    traceUpTo(path, 90);
    // Point 90 is just short of 95, where this stroke is finished. The lift sends the food back,
    // and the quick drag finishes the stroke while it is still on its way.
    up(0, path[90]);
    drag(path.front(), path.back(), 4);
    wait(2);
    ASSERT_TRUE(played("test2.mp3"));
    EXPECT_EQ(foodInSight(), 0);
}

TEST_F(Tracing, TheNextArrowLeadsToTheNextLetterOfTheSameCase) {
    for (const char letter : {'l', 'L'}) {
        openLetter(letter);
        tap(Arrow::kCorner);
        ASSERT_EQ(AnimalNo, 12) << "not before the letter is done";

        finishLetter(letter);
        audio::loopEffect("eat.mp3");  // stands for a voice that is still speaking
        Ads_Count = 8;
        tap(Arrow::kCorner);
        EXPECT_EQ(sceneName(), screenOf(letter));
        EXPECT_THAT(labelTexts(), ElementsAre("MONKEY"));
        EXPECT_THAT(hostRequests(), ElementsAre("showFullAd"));
        EXPECT_EQ(Ads_Count, 2);
        // The capitals' screen lets a running sound play on to the next letter; the small letters'
        // screen stops it.
        EXPECT_EQ(loops().size(), isCapital(letter) ? 1u : 0u);
    }
    EXPECT_EQ(mask, &layer<MaskNode>());
    open("Alphabet_Level_Screen");
    // The global must be cleared along with the screen, or it would point to a node that is gone.
    EXPECT_EQ(mask, nullptr);
}

TEST_F(Tracing, TheChooserOpensTheCaseOnWhichTheFingerLifts) {
    const Vec2 capitalCard{340, 360}, smallCard{730, 360}, nowhere{512, 80};
    const struct {
        std::vector<std::pair<Vec2, Vec2>> touches;
        const char* scene;
    } cases[] = {
        {{{nowhere, capitalCard}}, "AlphabatTracing"},
        {{{capitalCard, capitalCard}, {smallCard, smallCard}}, "SmallTracing"},
        {{{smallCard, nowhere}}, "Alphabet_Level_Screen"},
    };
    for (const auto& [touches, scene] : cases) {
        open("Alphabet_Level_Screen");
        EXPECT_THAT(sounds(), ElementsAre("Latter_Level.mp3"));
        for (const auto& [from, to] : touches) drag(from, to, 1);
        wait(0.5f);
        EXPECT_EQ(sceneName(), scene);
    }
}

}  // namespace
