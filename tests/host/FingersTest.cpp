/*
 * Feeds contacts to Fingers and checks the numbered events that its callback hears. The callback
 * appends to heard_ and take() empties it, so each expectation sees just what came since the last
 * take().
 */
#include "host/Fingers.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using namespace testing;
using enum FingerEvent::Phase;

class FingersTest : public Test {
protected:
    // Equal ids on different devices are two fingers, heard below as 0 and 1.
    static constexpr Fingers::Contact kFirst{.device = 1, .id = 70};
    static constexpr Fingers::Contact kSecond{.device = 2, .id = 70};

    std::vector<FingerEvent> take() { return std::exchange(heard_, {}); }

    std::vector<FingerEvent> heard_;
    Fingers fingers_{[this](const FingerEvent& event) { heard_.push_back(event); }};
};

TEST_F(FingersTest, EachFingerDeliversOnlyItsLatestMoveOfAFrame) {
    fingers_.move(kFirst, {9, 9});  // the mouse, with its button up
    fingers_.press(kFirst, {0, 0});
    fingers_.press(kSecond, {0, 0});
    EXPECT_THAT(take(), ElementsAre(FingerEvent{kDown, 0}, FingerEvent{kDown, 1}));

    for (float x = 1; x <= 50; ++x) {
        fingers_.move(kFirst, {x, 1});
        fingers_.move(kSecond, {x, 2});
    }
    // The release gives finger 1's last held move, {50, 2}, before its up; finger 0's {50, 1}
    // waits for deliverMoves(), and a second call finds nothing left.
    fingers_.release(kSecond, {50, 2});
    fingers_.deliverMoves();
    fingers_.deliverMoves();
    EXPECT_THAT(take(), ElementsAre(FingerEvent{kMove, 1, {50, 2}}, FingerEvent{kUp, 1, {50, 2}},
                                    FingerEvent{kMove, 0, {50, 1}}));
}

TEST_F(FingersTest, AnEleventhFingerIsIgnoredAndLostOnesAreCancelled) {
    for (int id = 0; id < 11; ++id) fingers_.press({.id = id}, {});
    fingers_.release({.id = 10}, {});
    EXPECT_THAT(take(), SizeIs(10));

    // Finger 4 is still down, so its old touch is cancelled before the new one begins.
    fingers_.press({.id = 4}, {});
    EXPECT_THAT(take(), ElementsAre(FingerEvent{kCancel, 4}, FingerEvent{kDown, 4}));
    fingers_.cancelAll();
    fingers_.release({.id = 4}, {});
    EXPECT_THAT(take(), AllOf(SizeIs(10), Each(Field(&FingerEvent::phase, kCancel))));
}

}  // namespace
}  // namespace host
