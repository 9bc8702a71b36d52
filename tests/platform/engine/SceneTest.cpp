/*
 * Checks how nodes map points, how scenes replace each other and how touches reach listeners, by
 * sending fingers and keys into a test scene. Listeners made by listen write what they hear into
 * one shared list, so its order shows who was asked first and who was passed over. Handlers that
 * remove nodes or request scenes while they run are tried as well.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

class Scenes : public EngineTest {
protected:
    // Notes in `heard_` what the node hears, as "top began".
    Node* listen(Node* node, const std::string& name, bool claims = true, bool swallows = true) {
        const auto note = [this, name](const char* what) {
            return [this, name, what](Touch&) { heard_.push_back(name + " " + what); };
        };
        node->setTouchListener({.began =
                                    [=](Touch& touch) {
                                        note("began")(touch);
                                        return claims;
                                    },
                                .moved = note("moved"),
                                .ended = note("ended"),
                                .cancelled = note("cancelled"),
                                .swallows = swallows});
        return node;
    }

    static Node* addBox() {
        Node* node = add(make<Node>(), {100, 100});
        node->setContentSize({40, 20});
        node->setAnchor({0.5f, 0.5f});
        return node;
    }

    Names heard_;
};

TEST_F(Scenes, ABoxFollowsScaleMirrorAndTurnWhetherHiddenOrNot) {
    Node* node = addBox();
    node->setVisible(false);
    node->setScale(-2, 1);
    // Doubled and mirrored about its centre at 100, the box spans 60 to 140; its width stays
    // positive.
    EXPECT_EQ(node->boundingBox(), (Rect{60, 90, 80, 20}));
    node->setRotation(90);
    // The point is 20 left of the anchor. Scaling by -2 puts it 40 to the right, and a quarter
    // turn clockwise puts it 40 below the centre.
    EXPECT_THAT(node->toWorldSpace({0, 10}), IsNear({100, 60}));
    EXPECT_THAT(node->toNodeSpace({100, 60}), IsNear({0, 10}));
}

TEST_F(Scenes, AtScaleZeroNothingIsHitAndNothingBecomesNaN) {
    for (const Vec2 scale : {Vec2{0, 0}, {0, 1}, {1, 0}}) {
        Node* node = addBox();
        Node* child = node->addChild(make<Node>());
        node->setRotation(30);
        node->setScale(scale.x, scale.y);
        EXPECT_FALSE(node->boundingBox().contains(node->position()));
        EXPECT_FALSE(node->boundingBox().intersects({0, 0, 1024, 768}));
        for (const Node* each : {node, child}) {
            // A scale of zero has no inverse, so the way back needs an answer that is finite and
            // still outside the box.
            const Vec2 inside = each->toNodeSpace(node->position());
            EXPECT_TRUE(std::isfinite(inside.x) && std::isfinite(inside.y));
            EXPECT_FALSE(node->contentBox().contains(inside));
        }
    }
}

TEST_F(Scenes, AReplacementWaitsForTheHandlerAndTheLastRequestWins) {
    Node* node = add(make<Node>());
    node->setKeyListener([=](KeyCode) {
        director().replaceScene(make<Scene>("First"));
        director().replaceScene(make<Scene>("Last"));
        // Inside the handler the old scene is still the current one, and its node still runs.
        EXPECT_EQ(sceneName(), "Empty");
        EXPECT_TRUE(node->isRunning());
    });
    back();
    EXPECT_THAT(events(), ElementsAre("scene Last"));
}

TEST_F(Scenes, ListenersAreAskedFromTheTopUntilOneSwallows) {
    listen(add(make<Node>(), {}, -1), "under");
    Node* layer = listen(add(make<Node>()), "layer");
    listen(layer->addChild(make<Node>(), 5), "top", /*claims=*/false);
    listen(layer->addChild(make<Node>(), 1), "sharer", /*claims=*/true, /*swallows=*/false);
    tap({1, 1});
    // Children with a higher order come before their parent. The sharer claims but lets the touch
    // through, the layer swallows it, so the node under it is never asked.
    EXPECT_THAT(heard_, ElementsAre("top began", "sharer began", "layer began", "sharer ended", "layer ended"));
}

TEST_F(Scenes, AHandlerMayRemoveItsOwnListenerOrNode) {
    Node* lower = listen(add(make<Node>()), "lower");
    Node* upper = add(make<Node>());
    // The long name lives on the heap, inside the handler itself. Reading it after the listener
    // was replaced works as long as the running handler is kept alive.
    upper->setTouchListener({.began = [=, this, name = std::string(100, 'x')](Touch&) {
        upper->setTouchListener({});
        upper->removeFromParent();
        // Removed before its turn, the lower node must not hear the touch.
        lower->removeFromParent();
        heard_.push_back(name.substr(0, 1));
        return false;
    }});
    drag({1, 1}, {9, 9});
    EXPECT_THAT(heard_, ElementsAre("x"));
}

TEST_F(Scenes, TenFingersKeepTheirOwnTouchesWhichStayValidWhenHeld) {
    std::vector<Ref<Touch>> held;
    // The stored Ref is not null, so the handler answers true and claims the touch.
    add(make<Node>())->setTouchListener({.began = [&](Touch& touch) { return bool(held.emplace_back(&touch)); }});
    for (int finger = 0; finger < kFingerCount; ++finger) down(finger, {float(finger), 0});
    for (int finger = 0; finger < kFingerCount; ++finger) up(finger, {float(finger), 50});
    // The scene and its listener go, and the touches live on through the held references.
    showEmptyScene();

    ASSERT_THAT(held, SizeIs(kFingerCount));
    for (int finger = 0; finger < kFingerCount; ++finger) {
        EXPECT_EQ(held[finger]->startLocation, (Vec2{float(finger), 0}));
        EXPECT_EQ(held[finger]->location, (Vec2{float(finger), 50}));
    }
}

TEST_F(Scenes, StrayAndLostFingersAreHeardAsCancelledOrNotAtAll) {
    listen(add(make<Node>()), "old");
    // Finger 3 never went down, so neither this nor its lifting is heard.
    move(3, {1, 1});
    up(3, {1, 1});
    down(0, {1, 1});
    // A second press without a lift cancels the first touch and begins another. Going to the
    // background cancels that one, so the lift at the end is stray.
    down(0, {2, 2});
    background();
    foreground();
    up(0, {2, 2});
    EXPECT_THAT(heard_, ElementsAre("old began", "old cancelled", "old began", "old cancelled"));

    down(0, {1, 1});
    // Cleared before the scene changes, so the empty list also shows that the old listener is not
    // told of the change.
    heard_.clear();
    showEmptyScene();
    listen(add(make<Node>()), "new");
    move(0, {2, 2});
    up(0, {2, 2});
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(Scenes, GoingToTheBackgroundSavesTheStore) {
    store::setInt("unflushed", 1);
    // Setting a value does not write the file by itself.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / store::kFileName));
    background();
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / store::kFileName));
}

}  // namespace
}  // namespace engine
