// The fixture for the doctor's tests. It knows, as a child would, how each patient is cured.
#pragma once

#include "frame/Arrow.h"
#include "frame/mHelper.h"
#include "support/GameTest.h"

// Holds where each tool rests, finds skeletons by their file, and plays a patient's treatment as
// touches on the scene that is open. Most cures first wait for the close-up, then hand finger 0
// from tool to tool, with pauses for whatever the scene must finish in between. They return before
// the patient laughs, so a test that needs the end calls awaitHappiness next. A helper that leaves
// the finger down relies on its caller to lift or cancel it before the next press.
class DoctorTest : public support::GameTest {
protected:
    using Places = std::vector<Vec2>;

    static constexpr Vec2 kJar{160, 310};
    // Offset from a germ's position to the point where the finger takes hold of it.
    static constexpr Vec2 kGermGrip{-20, 40};
    static constexpr Vec2 kLionToolHome{950, 300};
    static constexpr Vec2 kStandHome{250, 700};
    static constexpr Vec2 kStandOverBreak{500, 340};
    static constexpr Vec2 kDropperHome{950, 450};
    static constexpr Vec2 kRing{615, 660};
    static constexpr Vec2 kDryerHome{512, 180};
    // Where the nozzle sits relative to the finger, so a target at (400, 300) needs the finger at
    // (465, 240). The blades and the tweezers' tip below are offsets of the same kind.
    static constexpr Vec2 kNozzle{-65, 60};
    static constexpr Vec2 kTowelHome{870, 384};
    static constexpr Vec2 kScissorsHome{930, 320};
    static constexpr Vec2 kBlades{-70, 15};
    static constexpr Vec2 kTweezersGrip{920, 340};
    static constexpr Vec2 kTweezersTip{-160, 160};
    static constexpr Vec2 kIceBagPlace{850, 316};

    // Throws when nothing matches, so callers can use the reference without a check.
    static SkeletonNode& skeleton(const std::string& stem) {
        for (SkeletonNode* node : support::nodesOfType<SkeletonNode>()) {
            if (node->file() == stem + ".json") return *node;
        }
        throw std::runtime_error("no " + stem + " in " + sceneName());
    }
    static SkeletonNode& germ(int number) { return skeleton("Germs_" + std::to_string(number)); }
    // Dereferences the current track, so something must be playing on track 0.
    static std::string playing(const std::string& stem) { return skeleton(stem).tracks().current(0)->name; }
    static float alphaOf(const std::string& stem, const std::string& slot) {
        return mHelper::GetItemOpacity(&skeleton(stem), slot);
    }

    // A failed assertion leaves only this helper and the caller runs on, unless it wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    void awaitSound(std::string_view file) {
        ASSERT_TRUE(waitUntil([&] { return played(file); })) << file;
    }
    void awaitCloseUp() {
        awaitSound("Popup_open.mp3");
        wait(0.3f);
    }
    // Until the laugh of the cured patient has come and gone.
    void awaitHappiness() {
        ASSERT_TRUE(waitUntil([] { return !loops().empty(); })) << sceneName() << " never laughs";
        // Exactly one loop may run here, so a tool that is still sounding fails the cure too.
        EXPECT_THAT(loops(), testing::ElementsAre(testing::StartsWith("funny")));
        ASSERT_TRUE(waitUntil([] { return loops().empty(); }, 5)) << sceneName() << " laughs on";
    }

    void catchGerms(std::initializer_list<int> numbers) {
        for (const int number : numbers) drag(germ(number).position() + kGermGrip, kJar);
    }
    void cureBear() {
        awaitCloseUp();
        catchGerms({5, 6, 7, 8});
        // Germs 1 to 4 are refused until some time after the first four are in the jar.
        wait(3.4f);
        catchGerms({1, 2, 3, 4});
    }

    // These two leave the finger down.
    void flickGerms() {
        // All places are read before the tool moves, so nothing it does to one germ can shift the
        // targets that follow.
        Places teeth;
        for (int number = 1; number <= 8; ++number) teeth.push_back(germ(number).position());
        down(0, kLionToolHome);
        for (const Vec2 tooth : teeth) move(0, tooth - Vec2{-165, 155});
    }
    void brushTeeth(std::size_t bubbles = 30) {
        down(0, kLionToolHome);
        auto foam = support::sprites("Doctor_Lion_Bubble.png");
        // The minimum keeps resize from growing the list, which would add null pointers for the
        // loop below to follow.
        foam.resize(std::min(bubbles, foam.size()));
        for (const engine::Sprite* bubble : foam) move(0, bubble->position() + Vec2{250, 0});
    }
    void cureLion() {
        awaitCloseUp();
        flickGerms();
        up(0, {});
        // The stick has to leave first, as the brush is then picked up from the same place.
        wait(0.6f);
        brushTeeth();
        up(0, {});
    }

    // The loose piece of that number, and then its slot.
    static std::vector<engine::Sprite*> bonePiece(int number) {
        std::vector<engine::Sprite*> pair = support::sprites("Kangaroo_Bone_" + std::to_string(number) + ".png");
        // Both sprites share one picture, and the slot is the one still hidden, so the visible one
        // is put first.
        if (!pair.front()->isVisible()) std::ranges::reverse(pair);
        return pair;
    }
    void findBreak() {
        wait(0.6f);
        drag(kStandHome, kStandOverBreak);
        awaitCloseUp();
    }
    void cureKangaroo() {
        findBreak();
        for (int number = 1; number <= 4; ++number) {
            const auto piece = bonePiece(number);
            // Ten units off on both axes still counts as a fit; the finger need not be exact.
            drag(piece[0]->position(), piece[1]->position() + Vec2{10, 10});
        }
    }

    void cureAnt() {
        awaitCloseUp();
        drag(kDropperHome, kRing);
        // Letting go at the ring starts the first squeeze, and a tap during it is ignored. The tap
        // after this wait gives the second drop.
        wait(1.8f);
        tap(kRing);
    }

    // Leaves the finger down.
    void dryPatch(int number, int moves = 103) {
        const engine::Sprite& patch = support::sprite("ELefent_Game_Dust_" + std::to_string(number) + ".png");
        rub(0, patch.position() - kNozzle, moves);
    }
    void cureElephant() {
        awaitCloseUp();
        down(0, kDryerHome);
        dryPatch(1);
        dryPatch(2);
        // The dryer must fall silent once both patches are gone, even with the finger still on it.
        EXPECT_THAT(loops(), testing::IsEmpty());
        up(0, {});
    }

    void cureDuck() {
        wait(1.1f);
        down(0, kTowelHome);
        for (const Vec2 spot : Places{{316, 244}, {512, 391}, {423, 523}, {557, 222}}) rub(0, spot, 59);
        up(0, {});
    }

    void cureJaguar() {
        Places leaves;
        for (int number = 1; number <= 10; ++number) {
            leaves.push_back(support::sprite("Doctor_Leaf_" + std::to_string(number) + ".png").position());
        }
        wait(1.1f);
        down(0, kScissorsHome);
        for (const Vec2 leaf : leaves) {
            // One snip cuts one leaf, so the previous snip needs time to end before the blades
            // reach the next.
            wait(0.65f);
            move(0, leaf - kBlades);
        }
        up(0, {});
    }

    // Leaves the finger down.
    void pullShards() {
        down(0, kTweezersGrip);
        for (const Vec2 shard : Places{{464, 474}, {370, 489}, {526, 536}, {587, 621}}) {
            move(0, shard - kTweezersTip);
            wait(0.45f);
        }
    }
    void cureQuail() {
        pullShards();
        up(0, {});
        // The tweezers give way to the ice bag only after the finger lifts.
        wait(0.4f);
        down(0, kIceBagPlace);
        rub(0, {507, 315}, 59);
        up(0, {});
    }

    // Reads where the glass is now, so it also works after an earlier drop has left it elsewhere.
    void dropOnGerm(Vec2 place) { drag(support::sprite("Find_Glass.png").position(), place + Vec2{-20, 55}); }
    void cureMonkey() {
        awaitCloseUp();
        for (int number = 1; number <= 4; ++number) {
            // A drop let go while the last one is still at work is refused.
            if (number > 1) wait(1.5f);
            dropOnGerm(germ(number).position());
        }
    }
};
