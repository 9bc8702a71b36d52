/*
 * Runs actions on nodes in a test scene, moves time on by wait, frame or one long tick, and checks
 * what the nodes and a call counter show. Callbacks raise calls_, so its value tells whether and
 * when a step of a sequence ran. Several tests end, drop or replace actions while these are still
 * running.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

class StopCounter : public IntervalAction {
public:
    explicit StopCounter(int& stops) : IntervalAction(1), stops_(stops) {}

private:
    void onStop() override { ++stops_; }

    // Refers to a variable of the test, which must outlive the action.
    int& stops_;
};

class Actions : public EngineTest {
protected:
    Ref<Action> count() {
        return call([this] { ++calls_; });
    }

    Node* node_ = add(make<Node>());
    int calls_ = 0;
};

TEST_F(Actions, TweensPassThroughTheirMiddleAndEndExactly) {
    struct Case {
        const char* name;
        Tween tween;
        std::function<float(const Node&)> read;
        float middle;
        float end;
    };
    const auto opacity = [](const Node& node) { return node.opacity(); };
    const auto slide = [] { return moveBy(1, {100, 0}); };
    // Nodes start at 10, 10 and each tween lasts a second. The jumpBy is at 10 + 10 + 50 = 70
    // halfway, while the jumpTo with two jumps is between them, on the ground at 20. The rotateTo
    // goes the short way, to -10 and not 350. The fade's 128.5 drops its half. easeIn gives 0.5
    // squared, so 10 + 25 = 35.
    const std::vector<Case> cases{
        {"moveTo", moveTo(1, {30.1f, 0}), &Node::x, 20.05f, 30.1f},
        {"jumpBy", jumpBy(1, {0, 20}, 50), &Node::y, 70, 30},
        {"jumpTo", jumpTo(1, {0, 30}, 50, 2), &Node::y, 20, 30},
        {"scaleTo", scaleTo(1, 0), &Node::scaleY, 0.5f, 0},
        {"rotateTo", rotateTo(1, 350), [](const Node& node) { return std::remainder(node.rotation(), 360); }, -5, -10},
        {"rotateBy", rotateBy(1, 720), &Node::rotation, 360, 720},
        {"skewTo", skewTo(1, 8, 0), [](const Node& node) { return node.skew().x; }, 4, 8},
        {"fadeTo", fadeTo(1, 2), opacity, 128, 2},
        {"easeIn", easeIn(slide(), 2), &Node::x, 35, 110},
        {"easeBackIn", easeBackIn(slide()), &Node::x, 1.23f, 110},
        {"easeBackOut", easeBackOut(slide()), &Node::x, 118.77f, 110},
        {"easeBackInOut", easeBackInOut(slide()), &Node::x, 60, 110},
        {"easeElasticOut", easeElasticOut(slide(), 1), &Node::x, 113.125f, 110},
    };
    for (const Case& each : cases) {
        Node* node = add(make<Node>(), {10, 10});
        node->runAction(each.tween);
        wait(0.5f);
        EXPECT_NEAR(each.read(*node), each.middle, 0.01f) << each.name;
        wait(0.5f);
        // Compared without tolerance: the last step must land on the target itself, not on a sum
        // of rounded steps.
        EXPECT_EQ(each.read(*node), each.end) << each.name;
        EXPECT_FALSE(node->hasRunningActions()) << each.name;
    }
}

TEST_F(Actions, MovesByAddUpAndASpawnLastsAsItsLongestPart) {
    node_->runAction(sequence(spawn(moveBy(0.5f, {10, 0}), moveBy(1, {5, 20})), count()));
    wait(0.9f);
    EXPECT_EQ(calls_, 0);
    wait(0.1f);
    EXPECT_EQ(calls_, 1);
    EXPECT_THAT(node_->position(), IsNear({15, 20}));
}

TEST_F(Actions, SequencesKeepTimeAcrossLongFrames) {
    // A round takes 0.2 + 0.1 = 0.3 seconds, so 3.1 seconds hold ten rounds and half of the next
    // move: 100 + 5 = 105.
    node_->runAction(repeatForever(sequence(moveBy(0.2f, {10, 0}), count(), spawn(delay(0.1f), delay(0.05f)))));
    director().tick(3.1f);
    EXPECT_EQ(calls_, 10);
    EXPECT_THAT(node_->position(), IsNear({105, 0}));
}

TEST_F(Actions, DurationsOfZeroOrLessEndAtOnce) {
    // A repeat of zero times never calls, so the single call comes from the last count.
    node_->runAction(sequence(moveTo(0, {7, 7}), delay(-1), scaleTo(-0.5f, 2), repeat(count(), 0), count()));
    frame();
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(node_->position(), (Vec2{7, 7}));
    EXPECT_EQ(node_->scaleX(), 2);
}

TEST_F(Actions, AnEndlessRepeatOfNoDurationDoesNotHang) {
    node_->runAction(repeat(sequence(delay(0), count()), 4'294'967'295));
    wait(1);
    // Far fewer than four billion calls: the rounds are spread over the frames instead of being
    // finished within one.
    EXPECT_THAT(calls_, AllOf(Ge(60), Le(120)));
}

TEST_F(Actions, AStoppedActionGetsItsStopCallButADroppedOneDoesNot) {
    int stops = 0;
    // Each counter lasts a second. After half a second the second one has not begun, so stopping
    // then adds one stop, not two.
    const auto runTwo = [&](float seconds) {
        node_->runAction(sequence(make<StopCounter>(stops), make<StopCounter>(stops)));
        wait(seconds);
    };
    runTwo(2);
    EXPECT_EQ(std::exchange(stops, 0), 2);
    runTwo(0.5f);
    node_->stopAllActions();
    EXPECT_EQ(std::exchange(stops, 0), 1);
    runTwo(0.5f);
    showEmptyScene();
    EXPECT_EQ(stops, 0);
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNodeOrActionOrAnother) {
    using Deed = std::function<void(Node&)>;
    const std::vector<Deed> deeds{&Node::removeFromParent, &Node::stopAllActions,
                                  [](Node& node) { node.parent()->removeFromParent(); }};
    for (const Deed& deed : deeds) {
        Node* node = add(make<Node>())->addChild(make<Node>());
        // The deed runs first. The count after it, the one beside it in the spawn and the separate
        // action must then all stay silent.
        node->runAction(repeatForever(spawn(sequence(call([=] { deed(*node); }), count()), count())));
        node->runAction(count());
        wait(0.1f);
    }
    EXPECT_EQ(calls_, 0);
}

TEST_F(Actions, ACallbackMayReplaceItsOwnActionsWithNewOnes) {
    node_->runAction(call([this] {
        // Drops the very action that is running this callback.
        node_->stopAllActions();
        node_->runAction(sequence(delay(0.5f), count(), removeSelf()));
    }));
    // The new half second starts to count after the frame that ran the callback, so it ends one
    // frame later than this wait.
    wait(0.5f);
    EXPECT_EQ(calls_, 0);
    frame();
    EXPECT_EQ(calls_, 1);
    EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Actions, TimersAreNotActionsAndAKeyReplacesAWaitingOne) {
    node_->scheduleOnce(
        0.2f, [this] { calls_ += 100; }, "key");
    node_->scheduleOnce(
        0.3f, [this] { ++calls_; }, "key");
    EXPECT_FALSE(node_->hasRunningActions());
    node_->stopAllActions();
    wait(1);
    EXPECT_EQ(calls_, 1);
}

TEST_F(Actions, AFrameAnimationShowsEachPictureInTurnAndKeepsTheLast) {
    for (const char* name : {"1.png", "2.png", "3.png"}) writePicture(name, 2, 2, kWhite);
    Sprite* sprite = add(Sprite::create("3.png"));
    sprite->runAction(animate({"1.png", "2.png", "3.png"}, 0.25f));
    // Looks at 0.2, 0.4, 0.6 and 0.8 seconds; the animation is over at 0.75. The sprite starts
    // with the last picture, so the first must come from the animation.
    for (const char* expected : {"1.png", "2.png", "3.png", "3.png"}) {
        wait(0.2f);
        EXPECT_EQ(sprite->picture(), expected);
    }
}

}  // namespace
}  // namespace engine
