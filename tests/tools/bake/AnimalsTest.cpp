// Holds the baked animals against the tables of the games that show them.

#include <gtest/gtest.h>

#include "bake/sheets/Fit.h"
#include "cards/CardTable.h"
#include "care/BathBubbles.h"
#include "care/FeedingTable.h"
#include "tracing/AnimalRoster.h"

namespace bake {
namespace {

// Loads one animal of the roster per run from the asset folder and measures its outline, its rest
// pose and the length of its animations against what the scenes expect. The fixture turns the
// animal's number into its file name, and puppet() loads it afresh at a call, so a test poses a
// copy of its own. strayFromRest() gives the distance by which a pose misses the set-up pose. The
// bath test stands apart from the fixture: it goes through the bath table instead of the roster,
// and shows one bubble slot at a time to measure it.
class BakedAnimal : public testing::TestWithParam<int> {
protected:
    Puppet puppet() const { return Puppet::fromBaked(ASSET_FOLDER, name_); }

    // This must stay declared before the name, which is worked out from it.
    const int animalNo_ = GetParam();
    const std::string name_ = AnimalRoster::mixedName(animalNo_);
};

// The furthest that any corner of any picture lies from its place in the set-up pose; a face may be swapped.
float strayFromRest(const skeleton::Skeleton& rest, skeleton::Animation animation, float time) {
    // The animation is passed by value, so the caller still has the swaps to check afterwards.
    animation.attachments.clear();
    skeleton::Skeleton posed = rest;
    posed.apply(animation, time);
    const auto before = rest.quads();
    const auto after = posed.quads();
    // Corners can only be compared in pairs, and infinity fails whatever limit the caller sets.
    if (before.size() != after.size()) return INFINITY;
    float furthest = 0;
    for (size_t quad = 0; quad < before.size(); ++quad) {
        for (size_t corner = 0; corner < 4; ++corner) {
            furthest = std::max(furthest, distance(before[quad].corners[corner], after[quad].corners[corner]));
        }
    }
    return furthest;
}

TEST_P(BakedAnimal, FillsItsOutlineCoversItsPiecesAndMeetsItsMouthMarker) {
    const Fit fit = measureFit(ASSET_FOLDER, animalNo_);
    EXPECT_GE(fit.filled, Fit::kLeastFilled);
    EXPECT_LE(fit.spilled, Fit::kMostSpilled);
    EXPECT_EQ(fit.barePieces, 0);
    EXPECT_LE(fit.mouthDistance, Fit::kMouthReach);
}

TEST_P(BakedAnimal, StartsAndEndsEveryAnimationAtRest) {
    const skeleton::Skeleton rest = puppet().skeleton();
    for (const skeleton::Animation& animation : rest.data().animations) {
        SCOPED_TRACE(animation.name);
        EXPECT_LT(strayFromRest(rest, animation, 0), 0.5);
        EXPECT_LT(strayFromRest(rest, animation, animation.duration), 0.5);
        // The distances above leave swaps out, so the last swap in a slot must itself bring back
        // the picture of the set-up pose.
        for (const auto& [slot, changes] : animation.attachments) {
            EXPECT_EQ(changes.back().attachment, rest.data().slots[slot].attachment) << rest.data().slots[slot].name;
        }
    }
}

TEST_P(BakedAnimal, MovesForAsLongAsTheScenesWait) {
    const skeleton::Skeleton animal = puppet().skeleton();
    const auto seconds = [&](const char* name) {
        const skeleton::Animation* animation = animal.data().findAnimation(name);
        // A missing animation counts as 0 seconds, which falls outside the limits for Tap, Tap2
        // and Eat.
        return animation ? animation->duration : 0;
    };
    EXPECT_NEAR(seconds("Tap"), 1.5, 0.5);
    EXPECT_NEAR(seconds("Tap2"), 1.5, 0.5);
    EXPECT_GT(seconds("Eat"), 1.1);
    EXPECT_NEAR(seconds("Ignore"), feeding(animalNo_).refusalDelay, 0.02);
    // Only animals that walk in are held to this. The tolerance is for the whole way: over 3
    // walks, one walk may be off by 0.01 s.
    if (const auto* walkIn = std::get_if<WalkIn>(&letterCardHabitat(animalNo_).entrance)) {
        EXPECT_NEAR(seconds("Walk") * walkIn->walks, walkIn->seconds, 0.03);
    }
}

// The end of the range is left out, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Roster, BakedAnimal, testing::Range(1, kAnimalCount + 1),
                         [](const auto& test) { return AnimalRoster::mixedName(test.param); });

TEST(BathAnimals, EachBubbleMarkerLiesOverTheSlotThatItDrives) {
    for (const BathBubbles& bath : kBathBubbles) {
        skeleton::Skeleton animal = Puppet::fromBaked(ASSET_FOLDER, std::string(bath.animalName)).skeleton();
        for (const skeleton::SlotData& slot : animal.data().slots) animal.findSlot(slot.name)->color.a = 0;
        // Marker 0 is passed over, and slot names run one ahead: marker 1 drives "Bubble2".
        for (int marker = 1; marker < bath.count(); ++marker) {
            skeleton::Slot* bubble = animal.findSlot("Bubble" + std::to_string(marker + 1));
            ASSERT_NE(bubble, nullptr) << bath.animalName << ' ' << marker;
            bubble->color.a = 1;
            // A clump of its own may spread far to one side, but none has its marker at the very edge.
            constexpr float kMargin = 20;
            const engine::Rect foam = animal.bounds();
            // The margin comes off both sides: foam of 100 by 60 leaves a core of 60 by 20 about
            // the same centre.
            const auto core =
                engine::Rect::around(foam.center(), {foam.width - 2 * kMargin, foam.height - 2 * kMargin});
            EXPECT_TRUE(core.contains(bath.animal.toSkeleton(bath.place(marker)))) << bath.animalName << ' ' << marker;
            // Hidden again, or the next bubble's bounds would take in this one.
            bubble->color.a = 0;
        }
    }
}

}  // namespace
}  // namespace bake
