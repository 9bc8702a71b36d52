/*
 * Checks the small helpers that the scenes lean on: slot alpha on skeleton animals, sound actions,
 * the pixel hit test and the odds of an introduction. The tests share the GameTest fixture, which
 * supplies a running director, a clock moved on by wait() and a recorder of events. Some build a
 * node by hand and question it directly, others open a real scene or run actions and look at what
 * was recorded. Timing matters in the latter, since a check holds only for the moment that the
 * waits before it have reached.
 */
#include "frame/HitDetectHelper.h"
#include "frame/SceneKit.h"
#include "frame/SoundAction.h"
#include "support/GameTest.h"
#include "tracing/AccessorySlots.h"
#include "tracing/AnimalCharacter.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

using Helpers = GameTest;

TEST_F(Helpers, ASlotKeepsItsAlphaThroughAnimationsAndUnknownNamesAreHarmless) {
    SkeletonNode* lion = director().runningScene()->addChild(AnimalCharacter::create(kLion));
    mHelper::hideSlot(lion, "Shadow");
    mHelper::SetOpacityItem(lion, "Dust_1", 1.35f);
    mHelper::showSlot(lion, "Wings");
    AnimalCharacter::react(lion, "Tap2", 2, 0, 6);
    // The expected 8 is the sum of the 2 and the 6 passed to react.
    EXPECT_EQ(lion->tracks().queued(0), 8u);
    // Two taps and two and a half idles later, the track is in the middle of an idle, so the
    // alphas set at the start have been through several changes of animation.
    wait(2 * mHelper::GetDuration(lion, "Tap2") + 2.5f * mHelper::GetDuration(lion, "Idle"));

    EXPECT_EQ(lion->tracks().current(0)->name, "Idle_EB");
    EXPECT_EQ(mHelper::GetItemOpacity(lion, "Shadow"), 0);
    // An alpha above 1 comes back as it was set, without clamping.
    EXPECT_EQ(mHelper::GetItemOpacity(lion, "Dust_1"), 1.35f);
    EXPECT_EQ(mHelper::GetItemOpacity(lion, "Wings"), 0);
    // Names are case-sensitive: "Tap2" has a length, "tap2" counts as unknown and gives 0.
    EXPECT_EQ(mHelper::GetDuration(lion, "tap2"), 0);
}

TEST_F(Helpers, HidingTheAccessoriesLeavesNoneShowingOnAnyAnimal) {
    for (int animalNo = 1; animalNo <= kAnimalCount; ++animalNo) {
        const engine::Ref<SkeletonNode> animal = AnimalCharacter::create(animalNo);
        AnimalCharacter::hideAccessories(animal.get(), animalNo);
        Names hidden, accessories;
        for (const skeleton::SlotData& slot : animal->data().slots) {
            if (mHelper::GetItemOpacity(animal.get(), slot.name) == 0) hidden.push_back(slot.name);
            // The skeleton's own naming marks an accessory: a capital first letter, with the
            // shadow as the one exception.
            if (std::isupper(slot.name.front()) && slot.name != "Shadow") accessories.push_back(slot.name);
        }
        EXPECT_EQ(hidden, accessories) << animal->file();
        // Catches a table entry that names no slot of this skeleton, which the comparison of the
        // two lists can't notice.
        EXPECT_EQ(hidden.size(), AccessorySlots::of(animalNo).size()) << animal->file();
    }
}

TEST_F(Helpers, OnlyTheLetterCardShowsTheAntsRedEye) {
    const std::pair<const char*, float> scenes[] = {
        {"FlashCard", 1}, {"SpelingView", 0}, {"Connect_Dot", 0}, {"Puzzal_View", 0}, {"FoodView", 0}};
    for (const auto& [scene, alpha] : scenes) {
        open(scene, kAnt);
        const std::vector<SkeletonNode*> ants = nodesOfType<SkeletonNode>();
        const auto ant = std::ranges::find(ants, "Ant.json", &SkeletonNode::file);
        // Stops here when the scene has no ant, because the next line dereferences the iterator.
        ASSERT_NE(ant, ants.end()) << scene;
        EXPECT_EQ(mHelper::GetItemOpacity(*ant, "Eye_Red"), alpha) << scene;
    }
}

TEST_F(Helpers, SoundActionsTakeTheirTurnsAndAreCutUnlessTheirNodeIsRemoved) {
    wait(2);  // until the title has spoken
    const std::array voices{SoundAction::create("A.mp3", 1), SoundAction::create("B.mp3", 1),
                            SoundAction::create("C.mp3", 2)};
    Node* speaker = director().runningScene()->addChild(make<Node>());
    forgetEvents();
    const double start = now();
    speaker->runAction(sequence(voices[0], voices[1], voices[2]));

    // The checks at 0.98 s and 1.02 s close in on the end of the first voice, which lasts 1 s.
    wait(0.98f);
    EXPECT_NE(audio::lastStoppedEffect(), voices[0]->getID());
    wait(0.04f);
    EXPECT_EQ(audio::lastStoppedEffect(), voices[0]->getID());
    wait(1);
    EXPECT_EQ(audio::lastStoppedEffect(), voices[1]->getID());
    std::vector<double> starts;
    for (const Event& event : recorder().events()) {
        if (event.kind == EventKind::Sound) starts.push_back(event.time - start);
    }
    EXPECT_THAT(starts, ElementsAre(DoubleNear(0, 0.02), DoubleNear(1, 0.02), DoubleNear(2, 0.02)));

    // At about 2.02 s the third voice is playing and would be cut at 4 s. The wait runs past that,
    // and the second voice is still the last one stopped.
    speaker->removeFromParent();
    wait(3);
    EXPECT_EQ(audio::lastStoppedEffect(), voices[1]->getID());
}

TEST_F(Helpers, TheHitTestSeesPixelsInTheSpritesOwnSpaceAndLeavesItAsItWas) {
    Bitmap leftHalfBlack(20, 10);
    for (int y = 0; y < 10; ++y) std::fill_n(&leftHalfBlack.at(0, y), 10, kBlack);
    const engine::Ref<Sprite> blot = Sprite::create(make<Texture>(leftHalfBlack));
    blot->setPosition({-900, 40});
    blot->setRotation(90);
    blot->setSkew({10, 20});
    const Rect box = blot->boundingBox();

    // The point is in the sprite's own space, so position, rotation and skew have no say in the
    // result.
    EXPECT_TRUE(HitDetectHelper::hitTest(blot.get(), {5, 5}));
    EXPECT_FALSE(HitDetectHelper::hitTest(blot.get(), {15, 5}));
    EXPECT_FALSE(HitDetectHelper::hitTest(blot.get(), {5, 12}));
    EXPECT_EQ(blot->boundingBox(), box);
    blot->setScale(2);
    // Scale does count: at scale 2 the point x = 15 falls on pixel column 7.5, inside the black
    // half that ends at 10.
    EXPECT_TRUE(HitDetectHelper::hitTest(blot.get(), {15, 5}));
    blot->setVisible(false);
    EXPECT_FALSE(HitDetectHelper::hitTest(blot.get(), {5, 5}));
}

TEST_F(Helpers, TheIntroductionIsCertainFromTheChooserAndThenComesOneTimeInFive) {
    IsLevel = true;
    EXPECT_TRUE(isIntroductionDue());
    int due = 0;
    for (int scene = 0; scene < 1000; ++scene) due += isIntroductionDue();
    // The first call must use up IsLevel, or all 1000 would be due. A spread of 50 is about four
    // standard deviations (12.6 each), so chance rarely fails this.
    EXPECT_NEAR(due, 200, 50);
}

}  // namespace
