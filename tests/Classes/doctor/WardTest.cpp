/*
 * Tests the ward, a strip of patients wider than the window that is dragged sideways and tapped to
 * open a scene. The strip's offset runs from 0, where it opens, to -2530 at the far end. Patients'
 * places are given for offset 0, so a tap on one further along must first scroll and then add the
 * offset. A tap starts a laugh and a delay, and until that has passed the scene can still be left
 * by the arrow.
 */
#include "Classes/doctor/DoctorTest.h"

using namespace support;
using namespace testing;

namespace {

class Ward : public DoctorTest {
protected:
    static constexpr Vec2 kOnTheBear{380, 580};

    // On a first visit the strip slides in and ignores drags; the wait lets that finish so a test
    // starts at offset 0.
    void enter() {
        open("Doctor_LevelScreen");
        wait(0.7f);
    }
    static float scroll() { return skeleton("Level_Bear").parent()->x(); }
    // Drags below the patients and may take the finger outside the window: -1000 ends at x = -488.
    void scrollBy(float distance) { drag({512, 60}, {512 + distance, 60}); }
};

TEST_F(Ward, SlidesInOnTheFirstVisitOnlyAndCannotBeDraggedMeanwhile) {
    open("Doctor_LevelScreen");
    EXPECT_TRUE(played("Chooss_Animal.mp3"));
    EXPECT_LT(scroll(), -2300);
    down(0, {900, 60});
    wait(0.7f);
    // The finger came down during the slide-in, so it must not drag the strip even now that the
    // strip has arrived.
    slide(0, {900, 60}, {500, 60});
    up(0, {500, 60});
    EXPECT_EQ(scroll(), 0);

    open("Doctor_LevelScreen");
    // Checked with no wait, since a later visit must show the strip in place at once.
    EXPECT_EQ(scroll(), 0);
}

TEST_F(Ward, FollowsTheFingerSidewaysBetweenItsEnds) {
    enter();
    scrollBy(300);
    EXPECT_EQ(scroll(), 0);
    // The finger moves 400 left and 300 up, and only the sideways part counts.
    drag({900, 100}, {500, 400});
    EXPECT_NEAR(scroll(), -400, 0.01);
    // Asks for 3000 more after the first 400, so the strip has to stop at its end.
    for (int i = 0; i < 6; ++i) scrollBy(-500);
    EXPECT_EQ(scroll(), -2530);
}

// A small hand holding the tablet leaves a finger resting on the glass.
TEST_F(Ward, AFingerThatComesDownTakesOverTheDragFromWhereItLands) {
    // Records how far the strip moves with each step of the finger, so a jump on the first step is
    // not hidden by a correct total.
    const auto stepsOf = [&](int finger, Vec2 from, Vec2 to) {
        std::vector<float> steps;
        for (int i = 1; i <= kDragMoves; ++i) {
            const float before = scroll();
            move(finger, lerp(from, to, float(i) / kDragMoves));
            steps.push_back(scroll() - before);
        }
        return steps;
    };
    const std::vector<float> alone(kDragMoves, -40);

    enter();
    scrollBy(-1000);
    down(1, {120, 40});
    down(0, {900, 300});
    // Landing alone must not move the strip, although the new finger is 780 units away from the
    // resting one.
    EXPECT_EQ(scroll(), -1000);
    EXPECT_THAT(stepsOf(0, {900, 300}, {500, 300}), Pointwise(FloatNear(0.01f), alone));
    up(0, {500, 300});
    up(1, {120, 40});

    // Mid-drag, a finger lands far from the first, drags on, and hands the drag back when it lifts.
    down(0, {900, 300});
    slide(0, {900, 300}, {800, 300});
    down(1, {200, 500});
    // 1000, 400 and 100 to the left so far, and the second finger's landing adds nothing.
    EXPECT_NEAR(scroll(), -1500, 0.01);
    // The first finger goes on moving but has lost the drag. It returns to exactly (800, 300), so
    // its later steps start from a known place.
    rub(0, {800, 300}, 4);
    move(0, {800, 300});
    EXPECT_THAT(stepsOf(1, {200, 500}, {600, 500}), Pointwise(FloatNear(0.01f), std::vector<float>(kDragMoves, 40)));
    up(1, {600, 500});
    EXPECT_THAT(stepsOf(0, {800, 300}, {400, 300}), Pointwise(FloatNear(0.01f), alone));
    up(0, {400, 300});
    // The second finger brought the strip to -1100, and the first took it back by 400.
    EXPECT_NEAR(scroll(), -1500, 0.01);

    // A finger whose touch is lost hands the drag back as well.
    down(0, {900, 300});
    down(1, {200, 500});
    cancel(1);
    EXPECT_THAT(stepsOf(0, {900, 300}, {500, 300}), Pointwise(FloatNear(0.01f), alone));
    up(0, {500, 300});
}

TEST_F(Ward, AnotherFingerTapsWhileOneRests) {
    const struct {
        const char* where;
        // Resting fingers are numbered from 1, which leaves finger 0 free. In the last case the
        // bear is only rested on, so the way back must win.
        std::vector<Vec2> resting;
        Vec2 tapped;
        const char* opens;
    } cases[] = {
        {"at the bottom", {{120, 40}}, kOnTheBear, "Doctor_Bear"},
        {"on the lion", {{700, 250}}, kOnTheBear, "Doctor_Bear"},
        {"two, on the ant", {{120, 40}, {900, 40}}, {1434, 240}, "Doctor_Ant"},
        {"on the bear", {{380, 580}}, {50, 700}, "LevelScreen"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        enter();
        if (each.tapped.x > 1000) scrollBy(-1000);
        for (int finger = 1; finger <= std::ssize(each.resting); ++finger) down(finger, each.resting[finger - 1]);
        // The ant stands at 1434 in the strip, so after scrolling by -1000 it is tapped at 434.
        tap(each.tapped + Vec2{each.tapped.x > 1000 ? scroll() : 0, 0});
        wait(1.3f);
        EXPECT_EQ(sceneName(), each.opens);
    }
}

TEST_F(Ward, EachPatientLaughsAndOpensAfterItsDelay) {
    const struct {
        const char* scene;
        Vec2 inStrip;
        float delay;
    } patients[] = {
        {"Doctor_Bear", kOnTheBear, 1.18f}, {"Doctor_Lion", {1090, 250}, 2},     {"Doctor_Kangaroo", {850, 580}, 4},
        {"Doctor_Ant", {1434, 240}, 1},     {"Doctor_Elephant", {1550, 600}, 2}, {"Doctor_Duck", {2190, 350}, 2},
        {"Doctor_Jaguar", {2710, 540}, 2},  {"Douctor_Quail", {3010, 340}, 3},   {"Doctor_Monkey", {3400, 470}, 3},
    };
    for (const auto& patient : patients) {
        SCOPED_TRACE(patient.scene);
        enter();
        // Scrolls in steps of 400 until the patient is in the window. The monkey at 3400 takes six
        // steps, which puts it at x = 1000.
        for (float x = patient.inStrip.x; x > 1000; x -= 400) scrollBy(-400);
        tap(patient.inStrip + Vec2{scroll(), 0});
        // Looks 0.1 seconds before the delay ends and again 0.1 seconds after, so a scene that
        // opens too early or too late fails.
        wait(patient.delay - 0.1f);
        EXPECT_THAT(loops(), ElementsAre(StartsWith("funny")));
        wait(0.2f);
        EXPECT_EQ(sceneName(), patient.scene);
        EXPECT_THAT(loops(), IsEmpty());
    }
}

TEST_F(Ward, ADragOrATapBesideTheTapAreaOpensNothing) {
    enter();
    drag(kOnTheBear, kOnTheBear + Vec2{0, 30});
    // 125 units to the left of the bear's point, and the next tap is 125 below it.
    tap({255, 580});
    tap({380, 455});
    // Longer than the bear's delay, so a tap wrongly taken would have opened its scene by now.
    wait(2);
    EXPECT_EQ(sceneName(), "Doctor_LevelScreen");
}

TEST_F(Ward, APendingPatientShutsOutTheOthersButNotTheWayBack) {
    enter();
    tap(kOnTheBear);
    EXPECT_EQ(playing("Level_Bear"), "Tap");
    tap({800, 250});
    wait(1.3f);
    EXPECT_EQ(sceneName(), "Doctor_Bear");

    enter();
    tap(kOnTheBear);
    tap(layer<Arrow>());
    // The bear's delay has not run out yet, and leaving must already have ended its laugh.
    wait(0.5f);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_THAT(loops(), IsEmpty());
}

}  // namespace
