/*
 * Reads a small robot from text, plays its animations and compares the hand's position, colour and
 * region with values worked out by hand. The fixture queues animations on tracks, advances them
 * and poses the skeleton, whose bounds and quads the tests inspect. The reader tests then spoil
 * one thing at a time in the same two texts and expect a FormatError.
 */
#include "skeleton/Skeleton.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "skeleton/FormatError.h"
#include "skeleton/SkeletonReader.h"
#include "skeleton/Tracks.h"

namespace skeleton {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Mixes line endings and indents some fields, all of which must be accepted.
constexpr const char* kAtlas =
    "Robot.png\r\nsize: 64, 32\nfilter: Linear, Linear\nhand\n  bounds: 0, 0, 20, 10\nfist\n  bounds: 22, 4, 8, 8\n";

// At rest the hand's centre is at (140, 50), 40 along the arm.
constexpr const char* kRobot = R"({
  "skeleton": {"version": "4.1"},
  "bones": [{"name": "root", "x": 100}, {"name": "arm", "parent": "root", "y": 50, "scaleX": 2}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "hand", "color": "ff8000ff"}],
  "skins": [{"name": "default", "attachments": {"hand": {
    "hand": {"x": 20, "width": 20, "height": 10}, "closed": {"path": "fist", "width": 8, "height": 8}}}}],
  "animations": {
    "Wave": {"bones": {"arm": {"rotate": [{}, {"time": 1, "value": 90}]}}},
    "Grow": {"bones": {"arm": {"scale": [{"time": 1, "x": 3, "curve": "stepped"}, {"time": 2}]}}},
    "Slide": {"bones": {"root": {"translate": [
      {"curve": [0.5, 0, 1, 0, 0, 80, 0.5, 80]}, {"time": 1, "x": 80, "y": 80}]}}},
    "Grab": {"slots": {"hand": {
      "attachment": [{"time": 0.5, "name": "closed"}, {"time": 1.5, "name": null}],
      "rgba": [{"color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}},
    "Nothing": {}}
})";

class SkeletonTest : public testing::Test {
protected:
    // The name must be one of the animations in kRobot: an unknown one gives a null pointer, which
    // is dereferenced here.
    void queue(const char* name, bool loop = false, int track = 0) {
        tracks_.add(track, *robot_.data().findAnimation(name), loop);
    }

    // Advancing only moves the tracks' time; the skeleton changes when it is posed.
    void play(float seconds) {
        tracks_.advance(seconds);
        tracks_.pose(robot_);
    }

    void expectHandAt(float x, float y) const {
        EXPECT_NEAR(robot_.bounds().center().x, x, 0.05);
        EXPECT_NEAR(robot_.bounds().center().y, y, 0.05);
    }

    Skeleton robot_{std::make_shared<SkeletonData>(readSkeleton(kRobot, readAtlas(kAtlas)))};
    Tracks tracks_;
};

TEST_F(SkeletonTest, DrawsTheSetupPoseThroughItsBones) {
    // The arm's scale of 2 stretches the width of 20 to 40 about x 100 + 2 * 20 = 140, so it runs
    // from 120 to 160. The height stays 10.
    EXPECT_EQ(robot_.bounds(), (engine::Rect{120, 45, 40, 10}));
    const Quad quad = robot_.quads().at(0);
    EXPECT_EQ(quad.corners[0], (engine::Vec2{120, 55}));
    EXPECT_EQ(quad.corners[2], (engine::Vec2{160, 45}));
    // The slot's green is hex 80, and 128 / 255 is about 0.502.
    EXPECT_NEAR(quad.color.g, 0.5, 0.01);
}

TEST_F(SkeletonTest, KeepsAnimationsInOrderWithTheirDurations) {
    EXPECT_EQ(robot_.data().animations.front().name, "Wave");
    // The last key of any of its timelines sets the duration, here the one at 1.5 that takes the
    // attachment away.
    EXPECT_EQ(robot_.data().findAnimation("Grab")->duration, 1.5f);
    EXPECT_EQ(robot_.data().findAnimation("grab"), nullptr);
}

TEST_F(SkeletonTest, FollowsStraightSteppedAndBezierKeys) {
    // Each sample starts from a relaxed skeleton, so the one before does not add to it.
    const auto at = [&](const char* name, float time) {
        robot_.relax();
        robot_.apply(*robot_.data().findAnimation(name), time);
    };
    at("Wave", 1 / 3.0f);
    // A third of the way to 90 degrees is 30: 100 + 40 cos 30 is 134.64 and 50 + 40 sin 30 is 70.
    expectHandAt(134.64f, 70);
    at("Grow", 0.9f);  // before the first key
    expectHandAt(140, 50);
    at("Grow", 1.9f);  // the keyed scale multiplies the bone's own
    // The stepped key holds 3 until time 2, so the scale is 2 * 3 = 6 and the centre lies at 100 +
    // 20 * 6.
    expectHandAt(220, 50);
    // At the curve's parameter 0.5 the time is 0.1875 + 0.375 + 0.125 = 0.6875 and the value 80 /
    // 8 = 10, which moves the centre from 140 to 150.
    at("Slide", 0.6875f);  // half-way along x's curve
    EXPECT_NEAR(robot_.bounds().center().x, 150, 0.05);
    // Here the parameter 0.5 falls at time 0.1875 + 0.125 = 0.3125, with a value of 30 + 30 + 10 =
    // 70 on top of 50.
    at("Slide", 0.3125f);  // half-way along y's
    EXPECT_NEAR(robot_.bounds().center().y, 120, 0.05);
}

TEST_F(SkeletonTest, AQueueKeepsTimeAcrossALongFrameAndHoldsItsLastFrame) {
    // "Nothing" lasts no time and "Wave" one second, so each pair of entries takes a second.
    for (int entry = 0; entry < 500; ++entry) queue(entry % 2 ? "Wave" : "Nothing");
    play(100 + 1 / 3.0f);
    // After 100 seconds 200 entries are done, and the next "Nothing" passes at once. That leaves
    // 500 - 201 = 299, counting the "Wave" that is playing.
    EXPECT_EQ(tracks_.queued(0), 299u);
    expectHandAt(134.64f, 70);
    play(1e6);
    // The last "Wave" stays at 90 degrees, so the hand is 40 straight above the arm's joint at
    // (100, 50).
    expectHandAt(100, 90);

    queue("Wave");  // starts now, however long ago the last one ended
    play(1 / 3.0f);
    expectHandAt(134.64f, 70);
}

TEST_F(SkeletonTest, ALoopRepeatsUntilItGivesWayAtTheEndOfARound) {
    // A loop of no length uses up no time, so advancing must not try to go through it round by
    // round.
    queue("Nothing", true, 1);
    queue("Wave", true);
    play(7 + 1 / 3.0f);
    // A frame time that is not a number must leave the track where it was.
    play(NAN);
    expectHandAt(134.64f, 70);
    queue("Grow");
    // The loop was a third into its round: 0.6 more makes 0.93, still the same round, and a
    // further 0.1 passes its end.
    play(0.6f);
    EXPECT_EQ(tracks_.current(0)->name, "Wave");
    play(0.1f);
    EXPECT_EQ(tracks_.current(0)->name, "Grow");
}

TEST_F(SkeletonTest, AnInterruptedAnimationLeavesNothingBehind) {
    queue("Wave");
    queue("Grab", false, 1);
    // At 0.75 the attachment has been "closed" since 0.5, which draws the region at x 22, and the
    // alpha has fallen from 1 to 0.25.
    play(0.75f);
    EXPECT_EQ(robot_.quads().at(0).region.x, 22);
    EXPECT_FLOAT_EQ(robot_.quads().at(0).color.a, 0.25f);

    tracks_.clear();
    // Clearing the tracks does not pose the skeleton by itself; this does, without moving time.
    play(0);
    expectHandAt(140, 50);
    EXPECT_EQ(robot_.quads().at(0).region.x, 0);
    EXPECT_EQ(robot_.findSlot("hand")->color.a, 1);
}

TEST_F(SkeletonTest, AnAlphaIsKeptAsGivenAndClampedOnlyWhenDrawn) {
    float& alpha = robot_.findSlot("hand")->color.a;
    // "Wave" has no colour keys, so posing it must leave the alpha set by hand alone.
    queue("Wave");
    alpha = 1.7f;
    play(0.5f);
    EXPECT_EQ(alpha, 1.7f);
    EXPECT_EQ(robot_.quads().at(0).color.a, 1);

    // NaN fails every ordered comparison, so a test for "at most zero" alone would let it through.
    for (const float unseen : {0.0f, -0.2f, NAN}) {
        alpha = unseen;
        EXPECT_TRUE(robot_.bounds().isEmpty());
    }
    robot_.setToSetupPose();
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(robot_.findSlot("foot"), nullptr);
}

TEST(SkeletonReader, RefusesWhatItCannotPlayAndSaysWhere) {
    // A place in kRobot, the JSON put there, and a part of the message expected. A parent must be
    // defined before its child, and a translate curve needs four numbers for each of x and y.
    const struct {
        const char* place;
        const char* value;
        const char* complaint;
    } cases[] = {
        {"/ik", "[]", "/ik: not supported"},
        {"/bones", "[]", "no bones"},
        {"/bones/0/parent", R"("arm")", "\"arm\" has not been defined"},
        {"/bones/1/shearX", "3", "/bones/1/shearX"},
        {"/bones/1/x", "1e30", "/bones/1/x"},
        {"/slots/0/color", R"("ff80zzff")", "hex"},
        {"/slots/0/attachment", R"("foot")", "foot"},
        {"/skins/0/attachments/hand/hand/type", R"("mesh")", "only regions"},
        {"/skins/0/attachments/hand/hand/path", R"("foot")", "no region"},
        {"/animations/Wave/drawOrder", "[]", "drawOrder"},
        {"/animations/Wave/bones/arm/rotate/1/time", "-1", "backwards"},
        {"/animations/Slide/bones/root/translate/0/curve", "[1, 2, 3, 4]", "too few"},
    };
    for (const auto& fault : cases) {
        auto file = nlohmann::json::parse(kRobot);
        // The assignment replaces the value at that place, or adds it if there is none, and leaves
        // the rest of kRobot sound.
        file[nlohmann::json::json_pointer(fault.place)] = nlohmann::json::parse(fault.value);
        EXPECT_THAT([&] { readSkeleton(file.dump(), readAtlas(kAtlas)); },
                    ThrowsMessage<FormatError>(HasSubstr(fault.complaint)));
    }
    // Nothing at all, a text cut off after 200 characters, brackets that are never closed, and
    // NaN, which JSON does not have.
    for (const std::string& text : {std::string(), std::string(kRobot, 200), std::string(100000, '['),
                                    std::string(R"({"bones": [{"name": "root", "x": NaN}]})")}) {
        EXPECT_THROW(readSkeleton(text, readAtlas(kAtlas)), FormatError);
    }
    // These brackets all close, so the text is sound JSON and only its depth can be refused.
    EXPECT_THAT([] { readSkeleton(std::string(40, '[') + std::string(40, ']'), readAtlas(kAtlas)); },
                ThrowsMessage<FormatError>(HasSubstr("nested too deeply")));
    std::string twice = kRobot;
    // The key then holds "time" as 1 and as 2. A parser that keeps just one of them would hide the
    // mistake.
    twice.insert(twice.find("\"value\": 90"), "\"time\": 2, ");
    EXPECT_THAT([&] { readSkeleton(twice, readAtlas(kAtlas)); },
                ThrowsMessage<FormatError>(HasSubstr("\"time\" comes twice")));
}

TEST(SkeletonReader, AnyValueOfAnyTypeAnywhereIsEitherPlayedOrRefused) {
    const auto original = nlohmann::json::parse(kRobot);
    const auto leaves = original.flatten();
    for (const auto& leaf : leaves.items()) {
        // Starts at a leaf and climbs, so every object and array around it is replaced in turn as
        // well. The whole file, at the empty pointer, is left out.
        for (nlohmann::json::json_pointer place(leaf.key()); !place.empty(); place.pop_back()) {
            for (const auto& value : nlohmann::json::parse(R"([null, true, 0, -1e6, "", [[]], {"a": {}}])")) {
                auto file = original;
                file[place] = value;
                // Only a FormatError counts as a refusal; any other exception leaves the test and
                // fails it.
                try {
                    Skeleton robot(std::make_shared<SkeletonData>(readSkeleton(file.dump(), readAtlas(kAtlas))));
                    // Being accepted is not enough: every animation must also be applied and leave
                    // a finite width.
                    for (const Animation& animation : robot.data().animations) robot.apply(animation, 0.7f);
                    EXPECT_TRUE(std::isfinite(robot.bounds().width)) << place.to_string();
                } catch (const FormatError&) {
                }
            }
        }
    }
}

TEST(Atlas, RefusesWhatItCannotDraw) {
    // This text ends inside the region "fist", so a field added to it belongs there, while a bare
    // name such as "foot" begins a new region.
    const std::string good = kAtlas;
    for (const std::string& text :
         {std::string(), good + "rotate: 90\n", good + "bounds: 60, 0, 8, 8\n", good + "bounds: 1, 2, 3\n",
          good + "bounds: 0, 0, 99999999999, 1\n", good + "foot\n", good + "\nSecond.png\nsize: 8, 8\n",
          good + "hand\nbounds: 0, 0, 1, 1\n"}) {
        EXPECT_THROW(readAtlas(text), FormatError) << text;
    }
}

TEST(Atlas, RefusesAFieldNamedTwiceInAPageOrARegion) {
    const struct {
        const char* text;
        const char* complaint;
    } cases[] = {
        {"Robot.png\nsize: 64, 32\nhand\n  bounds: 0, 0, 20, 10\n  bounds: 0, 0, 8, 8\n",
         "line 5: the field \"bounds\" comes twice"},
        {"Robot.png\nsize: 64, 32\nsize: 32, 32\nhand\n  bounds: 0, 0, 20, 10\n",
         "line 3: the field \"size\" comes twice"},
        {"size: 64, 32\nRobot.png\nsize: 64, 32\n", "the field \"size\" comes twice"},
        {"Robot.png\nsize: 64, 32\nfilter: Linear, Linear\nfilter: Linear, Linear\n", "\"filter\" comes twice"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { readAtlas(fault.text); }, ThrowsMessage<FormatError>(HasSubstr(fault.complaint)));
    }
    // Each region has a field of its own name.
    EXPECT_EQ(readAtlas(kAtlas).regions.at("fist").x, 22);
}

}  // namespace
}  // namespace skeleton
