/*
 * Cures the patients by touch and then checks what can be heard and seen: sounds, running loops,
 * slot opacity, positions and drawn pixels. Two tests walk the whole table of patients, while the
 * rest take one scene or a few and try the misses, early touches and lost touches that a cure
 * avoids. Each opens its own scene, and the waits matter, since a tool answers only in its part of
 * the scene's course. Numbers of moves are often one short of enough, so that the last one can be
 * seen to count.
 */
#include "Classes/doctor/DoctorTest.h"
#include "engine/scene/ProgressBar.h"
#include "frame/HitDetectHelper.h"
#include "frame/Setting_panel.h"

using namespace support;
using namespace testing;

namespace {

class Patients : public DoctorTest {
protected:
    struct Case {
        const char* scene;
        const char* animal;
        // The animal's place in the alphabet, 2 for the bear and 17 for the quail, which also
        // numbers its two sound files.
        int letter;
        // The cures are protected, so the table has to name them through Patients, although the
        // pointers belong to DoctorTest.
        void (DoctorTest::*cure)();
        // Slots of the animal's skeleton that are fully opaque before the cure and gone after it.
        // Rows without such slots leave this out.
        Names clearedSlots{};
    };

    // The order is that in which the arrow leads from one patient to the next, and the chain test
    // fails if a row is moved.
    const std::vector<Case> chain_{
        {"Doctor_Bear", "Bear", 2, &Patients::cureBear},
        {"Doctor_Lion", "Lion", 12, &Patients::cureLion},
        {"Doctor_Kangaroo", "Kangaroo", 11, &Patients::cureKangaroo},
        {"Doctor_Ant", "Ant", 1, &Patients::cureAnt, {"Eye_Red"}},
        {"Doctor_Elephant", "Elephant", 5, &Patients::cureElephant},
        {"Doctor_Duck", "Duck", 4, &Patients::cureDuck, {"Dust_1", "Dust_4"}},
        {"Doctor_Jaguar", "Jaguar", 10, &Patients::cureJaguar, {"Leaf_1", "Leaf_10"}},
        {"Douctor_Quail", "Quail", 17, &Patients::cureQuail, {"Glass_1", "Glass_4", "Blood_1", "Blood_2"}},
        {"Doctor_Monkey", "Monkey", 13, &Patients::cureMonkey, {"Ear_Left_2"}},
    };
};

TEST_F(Patients, TheWholeChainIsPlayedFromTheWardToTheFlyOut) {
    open("Doctor_LevelScreen");
    wait(0.7f);
    tap({380, 580});
    // The bear's scene opens about 1.18 seconds after the tap.
    wait(1.2f);
    for (const Case& patient : chain_) {
        ASSERT_EQ(sceneName(), patient.scene);
        forgetEvents();
        for (const std::string& slot : patient.clearedSlots) EXPECT_EQ(alphaOf(patient.animal, slot), 1) << slot;
        // If this tap were answered, the cure below would be played in the next patient's scene.
        tap(Arrow::kCorner);  // still hidden
        (this->*patient.cure)();
        EXPECT_FALSE(layer<Setting_panel>().isOpen());
        // Without the wrapper a missing laugh would end only the helper, and the loop would go on
        // to tap an arrow that may not be there.
        ASSERT_NO_FATAL_FAILURE(awaitHappiness());
        for (const std::string& slot : patient.clearedSlots) EXPECT_EQ(alphaOf(patient.animal, slot), 0) << slot;
        // Gives the arrow time to come out.
        wait(0.5f);
        tap(Arrow::kCorner);
    }
    // After the last patient the arrow changes no scene and opens the panel instead.
    EXPECT_EQ(sceneName(), "Doctor_Monkey");
    EXPECT_TRUE(layer<Setting_panel>().isOpen());
    EXPECT_EQ(AnimalNo, 9);
}

TEST_F(Patients, OnlyAHealedAnimalAnswersAndItAlternatesBetweenNameAndCall) {
    for (const Case& patient : chain_) {
        SCOPED_TRACE(patient.scene);
        const std::string name = "Object_" + std::to_string(patient.letter) + ".mp3";
        const std::string call = "Animal_Sfx_" + std::to_string(patient.letter) + ".mp3";
        // Looks the skeleton up at each tap, because every round of the loop opens another scene.
        const auto tapAnimal = [&] { tap(skeleton(patient.animal)); };
        open(patient.scene);
        tapAnimal();
        (this->*patient.cure)();
        // Cured but not yet laughing, the animal must still keep quiet.
        tapAnimal();
        awaitHappiness();
        // The name is the first answer in the alternation, so its absence shows that neither early
        // tap was taken.
        EXPECT_FALSE(played(name));

        // The third round shows that the order returns to the name after the call.
        for (const auto& [sound, animation] : {std::pair{name, "Tap2"}, {call, "Tap"}, {name, "Tap2"}}) {
            forgetEvents();
            tapAnimal();
            tapAnimal();  // busy
            // Just one sound for two taps, so the second neither repeats the first nor moves the
            // alternation on.
            EXPECT_THAT(sounds(), ElementsAre(sound));
            EXPECT_EQ(playing(patient.animal), animation);
            wait(2.2f);
            EXPECT_EQ(playing(patient.animal), "Idle");
        }
    }
}

TEST_F(Patients, NoLoopOutlivesItsSceneOrACancelledTouch) {
    // Each recipe starts one loop and leaves its work unfinished with the finger down, as
    // finishing would stop the loop by itself. The elephant gets two fingers on the dryer, which
    // must neither start a second loop nor keep the first alive when finger 0 is cancelled.
    const std::pair<const char*, std::function<void()>> tools[] = {
        {"Doctor_Lion", [&] { awaitCloseUp(), flickGerms(), up(0, {}), wait(0.6f), brushTeeth(3); }},
        {"Doctor_Elephant", [&] { awaitCloseUp(), down(0, kDryerHome), down(1, kDryerHome); }},
        {"Doctor_Duck",
         [&] {
             wait(1.1f), down(0, kTowelHome), move(0, {450, 250});
         }},
        {"Douctor_Quail",
         [&] {
             pullShards(), up(0, {}), wait(0.4f), down(0, kIceBagPlace), move(0, {500, 400});
         }},
    };
    // A lost touch, the back key and a direct change of scene. With four tools this makes twelve
    // runs, each in a freshly opened scene.
    const std::function<void()> endings[] = {[&] { cancel(0); }, [&] { back(); }, [&] { open("MainScreen"); }};
    for (const auto& [scene, useTool] : tools) {
        for (const auto& end : endings) {
            SCOPED_TRACE(scene);
            open(scene);
            useTool();
            // Proves that there was a loop to stop; otherwise the check after the ending would say
            // nothing.
            EXPECT_THAT(loops(), SizeIs(1));
            end();
            EXPECT_THAT(loops(), IsEmpty());
        }
    }
}

TEST_F(Patients, AHappyLaughEndsWithItsSceneWhicheverWayTheChildLeaves) {
    const auto laughing = [] { return !loops().empty(); };
    open("Doctor_Ant");
    cureAnt();
    ASSERT_TRUE(waitUntil(laughing));
    wait(1.35f);  // the arrow is out before the ant has done laughing
    ASSERT_THAT(loops(), SizeIs(1));
    tap(Arrow::kCorner);
    EXPECT_EQ(sceneName(), "Doctor_Elephant");
    EXPECT_THAT(loops(), IsEmpty());

    open("Doctor_Bear");
    cureBear();
    ASSERT_TRUE(waitUntil(laughing));
    back();
    // The back key leads past the ward, straight to the choice of games.
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_THAT(loops(), IsEmpty());

    open("Doctor_LevelScreen");
    wait(0.7f);
    // In the ward the laugh starts with the tap, before the patient's scene opens, so going back
    // at once has to end it as well.
    tap({380, 580});
    ASSERT_THAT(loops(), SizeIs(1));
    back();
    EXPECT_THAT(loops(), IsEmpty());
}

// Each throw is a single move far beyond a corner, with no points on the way that might hold the
// tool back.
TEST_F(Patients, AToolLetGoOutsideTheWindowStaysWithinReach) {
    for (const auto& [scene, tool] :
         {std::pair{"Doctor_Elephant", "Elephant_lazer.png"}, {"Doctor_Monkey", "Find_Glass.png"}}) {
        for (const Vec2 outside : {Vec2{-900, -900}, Vec2{2000, 2000}}) {
            open(scene);
            awaitCloseUp();
            drag(support::middleOf(sprite(tool)), outside, 1);
            // The rectangle is the 1024 by 768 window less 20 units on every side, from 20 to 1004
            // across and 20 to 748 up. A tool that shows only a sliver at the edge therefore
            // fails.
            EXPECT_TRUE(support::boxOf(sprite(tool)).intersects({20, 20, 984, 728})) << tool;
        }
    }
}

TEST_F(Patients, TheBearsGermsGoHomeUnlessLetGoOverTheJar) {
    open("Doctor_Bear");
    awaitCloseUp();
    // Read before the first touch, since the germ is moved by each miss.
    const Vec2 home = germ(6).position(), grip = home + kGermGrip;
    // Let go short of the jar, lost while over the jar, tapped without a drag, and held while a
    // second finger tries for another germ. Losing the touch must not count as letting go, even in
    // the right place.
    const std::function<void()> misses[] = {
        [&] {
            drag(grip, {400, 310});
        },
        [&] { down(0, grip), move(0, kJar), cancel(0); },
        [&] { tap(grip); },
        [&] {
            down(0, grip), move(0, {700, 20}), down(1, germ(7).position() + kGermGrip), up(1, {}), up(0, {});
        },
    };
    for (const auto& miss : misses) {
        miss();
        // The germ needs a moment to travel home before its position means anything.
        wait(0.7f);
        EXPECT_THAT(germ(6).position(), IsNear(home));
        EXPECT_TRUE(shows("Doctor_Bear_bottle_1.png"));
    }
    EXPECT_FALSE(played("sc3_trn_off.mp3"));
}

TEST_F(Patients, AGermLetGoAnywhereOnTheJarGoesIn) {
    // The ends of what is drawn of a picture, and the middle between them.
    const auto endsOf = [](engine::Sprite& picture) {
        const engine::Rect box = boxOf(picture);
        Places drawn;
        // Tries a point every 6 units and keeps those the hit test accepts. Adding the box's
        // corner turns a point of the picture into one on the screen, which holds as long as the
        // picture is neither scaled nor turned. At least one point must be accepted, as the
        // minimum of an empty list is undefined.
        for (float x = 0; x < picture.contentSize().width; x += 6) {
            for (float y = 0; y < picture.contentSize().height; y += 6) {
                if (HitDetectHelper::hitTest(&picture, {x, y})) drawn.push_back(Vec2{box.x, box.y} + Vec2{x, y});
            }
        }
        const auto by = [](float Vec2::*axis) { return [axis](Vec2 a, Vec2 b) { return a.*axis < b.*axis; }; };
        const Vec2 left = std::ranges::min(drawn, by(&Vec2::x)), right = std::ranges::max(drawn, by(&Vec2::x));
        const Vec2 bottom = std::ranges::min(drawn, by(&Vec2::y)), top = std::ranges::max(drawn, by(&Vec2::y));
        // The order matters to the caller: index 3 is the top.
        return Places{left, right, bottom, top, {(left.x + right.x) / 2, (bottom.y + top.y) / 2}};
    };
    open("Doctor_Bear");
    awaitCloseUp();
    // The open jar is measured while a germ is held, and the touch is then cancelled so that the
    // germ stays uncaught.
    down(0, germ(6).position() + kGermGrip);
    Places onTheJar = endsOf(sprite("Doctor_Bear_bottle_3.png"));
    onTheJar.push_back(endsOf(sprite("Doctor_Bear_bottle_2.png"))[3]);  // the top of the open lid
    cancel(0);

    for (std::size_t i = 0; i < onTheJar.size(); ++i) {
        // Six places but only four germs in the first batch: places 0 to 3 use germs 5 to 8, then
        // the scene is opened anew and places 4 and 5 use germs 5 and 6.
        const int number = 5 + static_cast<int>(i % 4);
        if (i == 4) {
            open("Doctor_Bear");
            awaitCloseUp();
        }
        drag(germ(number).position() + kGermGrip, onTheJar[i]);
        wait(0.6f);
        EXPECT_FALSE(germ(number).isVisible()) << "let go at " << testing::PrintToString(onTheJar[i]);
    }
}

TEST_F(Patients, TheBearsSecondBatchWaitsForTheComb) {
    open("Doctor_Bear");
    awaitCloseUp();
    // Germ 2 is tried before the first batch and right after it. Both tries must fail, which
    // leaves four sounds for six drags.
    catchGerms({2, 5, 6, 7, 8, 2});
    EXPECT_EQ(timesPlayed("jums.mp3"), 4);
    wait(2.4f);
    catchGerms({2});
    EXPECT_EQ(timesPlayed("jums.mp3"), 5);
}

TEST_F(Patients, TheLionsToolsReturnAfterAMissButNotOnceTheirWorkIsDone) {
    open("Doctor_Lion");
    awaitCloseUp();
    const engine::Sprite& stick = sprite("Doctor_Lion_stick.png");
    drag(kLionToolHome, {950, 600});
    // There is no wait before this check, so the stick must be back as soon as the finger lifts.
    EXPECT_THAT(stick.position(), IsNear(kLionToolHome));
    EXPECT_FALSE(played("jums.mp3"));

    flickGerms();
    up(0, {});
    // Tries to catch the stick as it leaves. It must still reach 1500, out of sight, with the
    // finger held down.
    down(0, middleOf(stick));
    wait(0.6f);
    up(0, {});
    EXPECT_EQ(stick.x(), 1500);

    brushTeeth();
    up(0, {});
    const engine::Sprite& brush = sprite("Doctor_Lion_Brush.png");
    down(0, middleOf(brush));
    wait(0.6f);
    up(0, {});
    EXPECT_EQ(brush.x(), 1500);
    EXPECT_EQ(timesPlayed("effect_bubble_1.mp3"), 28);
    EXPECT_THAT(sprites("Doctor_Lion_Bubble.png"), Each(Property(&engine::Node::isVisible, true)));
    EXPECT_FALSE(shows("Doctor_Lion_Teeth_1.png"));
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(Patients, TheKangaroosWindowShowsTheXrayUntilTheStandIsLetGo) {
    // The second point lies inside the window when the finger holds the stand at the first, 17 to
    // the left and 104 below.
    constexpr Vec2 kFinger{800, 200}, kInWindow{783, 96};
    open("Doctor_Kangaroo");
    wait(0.6f);
    // The same spot before the stand covers it, for comparison with what the window shows later.
    const engine::Color ground = picture().at(kInWindow);
    down(0, kStandHome);
    move(0, kFinger);
    EXPECT_THAT(picture().at(kInWindow), Not(IsColor(ground, 40)));
    // Asked of the track directly, because playing() would follow this null pointer.
    EXPECT_EQ(skeleton("Kangaroo").tracks().current(0), nullptr);
    up(0, kFinger);
    EXPECT_THAT(picture().at(kInWindow), IsColor(ground, 40));
    EXPECT_THAT(sprite("Kangaroo_XrayStan.png").position(), IsNear(kStandHome));
    EXPECT_EQ(playing("Kangaroo"), "Pain");
}

TEST_F(Patients, APieceOfBoneFitsOnlyCloseToItsOwnSlot) {
    open("Doctor_Kangaroo");
    findBreak();
    const auto piece = bonePiece(1);
    const Vec2 start = piece[0]->position();
    // A near miss 16 units beside its own slot, and a perfect hit on the slot of another piece.
    for (const Vec2 miss : {piece[1]->position() + Vec2{16, 0}, bonePiece(2)[1]->position()}) {
        drag(start, miss);
        EXPECT_THAT(piece[0]->position(), IsNear(start));
        EXPECT_FALSE(piece[1]->isVisible());
    }
    // The stand has settled on its own exact place, not where the finger let it go, and the failed
    // drags have not moved it.
    EXPECT_THAT(sprite("Kangaroo_XrayStan.png").position(), IsNear({500.52f, 353.05f}));
}

TEST_F(Patients, TheAntsDropperParksOnlyAtTheRingAndGivesTwoDrops) {
    open("Doctor_Ant");
    awaitCloseUp();
    // 81 units beside the ring is already too far, and the dropper goes home.
    drag(kDropperHome, kRing + Vec2{81, 0});
    EXPECT_THAT(sprite("Ant_Droper_1.png").position(), IsNear(kDropperHome));

    drag(kDropperHome, kRing);
    tap(kRing);  // during the first squeeze
    // The tap during the first squeeze must be lost, the one after it gives the second drop, and
    // the one after that gives nothing. The two values are the redness left after each drop.
    for (const int redness : {128, 1}) {
        wait(1.75f);
        EXPECT_EQ(sprite("Ant_Object_4Redpart.png").opacity(), redness);
        tap(kRing);
    }
    wait(1);
    EXPECT_EQ(timesPlayed("sc2_tear_drop.mp3"), 2);
}

TEST_F(Patients, TheAntsHintShowsOnlyAtTheRingEvenJustAfterTheCloseUpOpens) {
    // Compares 180 drawn pixels across the eye, so a hint is noticed however it is put on the
    // screen.
    const auto rowThroughTheEye = [&] {
        const auto shot = picture();
        std::vector<engine::Color> row;
        for (float x = 420; x < 600; ++x) row.push_back(shot.at({x, 384}));
        return row;
    };
    open("Doctor_Ant");
    awaitCloseUp();
    const auto withoutHint = rowThroughTheEye();
    // The dropper is picked up but stays at home, far from the ring, so not one pixel may change.
    down(0, kDropperHome);
    EXPECT_EQ(rowThroughTheEye(), withoutHint);
}

TEST_F(Patients, TheElephantsPatchWearsOnlyUnderTheNozzle) {
    open("Doctor_Elephant");
    awaitCloseUp();
    const engine::Sprite& patch = sprite("ELefent_Game_Dust_1.png");
    down(0, kDryerHome);
    // Touches the patch's box where nothing is drawn, so the box alone must not count as a hit.
    rub(0, Vec2{patch.boundingBox().x + 5, patch.boundingBox().y + 5} - kNozzle, 10);  // a clear corner
    EXPECT_EQ(patch.opacity(), 255);
    dryPatch(1, 102);
    EXPECT_EQ(patch.opacity(), 51);
    dryPatch(1, 1);
    EXPECT_EQ(patch.opacity(), 0);
    move(0, {300, 170});
    // The dryer takes its x from the finger, while its height is the one that puts the nozzle
    // level with the patch.
    EXPECT_THAT(sprite("Elephant_lazer.png").position(), IsNear({300, patch.y() - kNozzle.y}));
}

TEST_F(Patients, TheElephantsDryerAnswersOnlyWhileItIsSeen) {
    // Counts only the dryer's own loop, since a laugh may be running at the same time, and lifts
    // the finger again so that the next try starts fresh.
    const auto heardWhileHeldAt = [&](Vec2 point) {
        down(0, point);
        wait(0.1f);
        const bool heard = std::ranges::count(loops(), "Tavrelo_hair dryer.mp3") > 0;
        up(0, point);
        return heard;
    };
    open("Doctor_Elephant");
    EXPECT_FALSE(heardWhileHeldAt(kDryerHome));
    wait(1.9f);  // the close-up is opening
    EXPECT_FALSE(heardWhileHeldAt(kDryerHome));

    cureElephant();
    // The finger goes where the dryer is now, which need not be its home after the cure.
    EXPECT_FALSE(heardWhileHeldAt(middleOf(sprite("Elephant_lazer.png"))));  // the close-up is about to close
    awaitHappiness();
    EXPECT_FALSE(heardWhileHeldAt(middleOf(skeleton("Elephant"))));
}

TEST_F(Patients, TheDucksTowelIsHeardOnlyOnTheDuck) {
    open("Doctor_Duck");
    wait(1.1f);
    down(0, kTowelHome);
    // One move short of the 59 that clean a spot.
    rub(0, {512, 391}, 58);
    EXPECT_THAT(loops(), ElementsAre("towel.mp3"));
    EXPECT_EQ(playing("Duck"), "Towel_Apply");
    move(0, {160, 680});  // a clear corner of the mask
    EXPECT_THAT(loops(), IsEmpty());
    up(0, {160, 680});
    // Each move takes off 0.01, so 58 of them leave 1 - 0.58 = 0.42.
    EXPECT_NEAR(alphaOf("Duck", "Dust_2"), 0.42, 0.001);
    EXPECT_THAT(sprite("Duck_towel.png").position(), IsNear(kTowelHome));
    // The pained animation comes back a little after the towel is gone, hence the wait.
    EXPECT_TRUE(waitUntil([] { return playing("Duck") == "Pain"; }));
}

TEST_F(Patients, TheJaguarsScissorsCutOneLeafWithEachSnip) {
    constexpr Vec2 kBetweenTwoLeaves{391, 320};
    open("Doctor_Jaguar");
    wait(1.1f);
    down(0, kScissorsHome);
    // With the blades 51 units to the right of the leaf, nothing is cut.
    move(0, sprite("Doctor_Leaf_1.png").position() + Vec2{51, 0} - kBlades);
    EXPECT_FALSE(played("Tavrelo_scissorcut.mp3"));
    // The blades reach two leaves at once here. Thirty moves are enough for one snip and so for
    // one leaf; the other falls only with the next.
    rub(0, kBetweenTwoLeaves - kBlades, 30);
    EXPECT_EQ(alphaOf("Jaguar", "Leaf_6"), 0);
    EXPECT_EQ(alphaOf("Jaguar", "Leaf_8"), 1);
    rub(0, kBetweenTwoLeaves - kBlades, 10);
    EXPECT_EQ(alphaOf("Jaguar", "Leaf_8"), 0);
    up(0, {});

    cureJaguar();
    const engine::Sprite& scissors = sprite("Doctor_scissors_2.png");
    down(0, middleOf(scissors));  // while they wait to leave
    wait(1.2f);
    up(0, {});
    // Even the left edge is past the window's 1024, so holding the scissors did not keep them.
    EXPECT_GT(scissors.boundingBox().x, 1024);
}

TEST_F(Patients, TheQuailsToolsSwapWhenTheFingerLiftsAfterTheLastShard) {
    open("Douctor_Quail");
    drag(kTweezersGrip, {900, 100});
    EXPECT_FALSE(played("plucker.mp3"));
    pullShards();
    EXPECT_EQ(timesPlayed("plucker.mp3"), 4);
    // All four shards are out, but the finger is still down, so the tools must not have changed
    // yet.
    EXPECT_FALSE(shows("Q_ice_bag.png"));
    up(0, {});
    wait(0.4f);
    EXPECT_FALSE(shows("Q_plucker_1.png"));

    down(0, kIceBagPlace);
    // One move more than the cure needs, but away from the quail, so there is neither sound nor
    // healing.
    rub(0, {900, 100}, 60);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_EQ(alphaOf("Quail", "Blood_1"), 1);
    up(0, {});

    // Neither tool can be caught on its way out.
    open("Douctor_Quail");
    pullShards();
    up(0, {});
    down(0, middleOf(sprite("Q_plucker_1.png")));
    wait(0.4f);
    up(0, {});
    EXPECT_FALSE(shows("Q_plucker_1.png"));
    down(0, kIceBagPlace);
    rub(0, {507, 315}, 59);
    up(0, {});
    const engine::Sprite& iceBag = sprite("Q_ice_bag.png");
    down(0, middleOf(iceBag));
    wait(0.4f);
    up(0, {});
    EXPECT_FALSE(shows("Q_ice_bag.png"));
    // Only the laugh may be left; a loop from the caught ice bag would show up here.
    EXPECT_THAT(loops(), ElementsAre(StartsWith("funny")));
}

TEST_F(Patients, TheMonkeysDropFallsOnlyOnAGermAndOneAtATime) {
    open("Doctor_Monkey");
    awaitCloseUp();
    // No germ is here, so the bar must stay full.
    dropOnGerm({200, 600});
    EXPECT_EQ(layer<engine::ProgressBar>().percentage(), 100);
    dropOnGerm(germ(1).position());
    // Let go while the first drop is still falling, so germ 2 survives.
    dropOnGerm(germ(2).position());
    wait(1.5f);
    EXPECT_FALSE(germ(1).isVisible());
    EXPECT_TRUE(germ(2).isVisible());
    // One germ is worth 15 of the 100, and a second drop would have taken the bar lower.
    EXPECT_NEAR(layer<engine::ProgressBar>().percentage(), 85, 0.01);
}

TEST_F(Patients, TheMonkeysToolsAnswerOnlyWhileTheEarIsOpen) {
    constexpr Vec2 kMagnifierHome{542, 423};
    open("Doctor_Monkey");
    // Tried before the ear's close-up opens, so the glass must neither drip nor move.
    dropOnGerm(germ(1).position());
    wait(1);
    EXPECT_FALSE(played("sc2_tear_drop.mp3"));
    EXPECT_THAT(sprite("Find_Glass.png").position(), IsNear(kMagnifierHome));

    cureMonkey();
    awaitHappiness();
    // The glass is still there after the cure but should no longer follow a finger, so where it
    // was left is also where it must remain.
    const Vec2 left = sprite("Find_Glass.png").position();
    drag(left, kMagnifierHome);
    EXPECT_THAT(sprite("Find_Glass.png").position(), IsNear(left));
}

}  // namespace
