/*
 * Writes small SVG figures and motion plans to a temporary folder, loads them as puppets and reads
 * single pixels to see where the parts went. load() writes the shared plans and the robot, and
 * colorAt() draws a puppet and picks out one point in the source's own coordinates. The tests go
 * from the rest pose to a wave, a mirrored figure and a toy that borrows the robot's parts. The
 * last one feeds in broken sources and expects an error that names the file and the reason.
 */
#include <gmock/gmock.h>

#include "bake/core/Error.h"
#include "bake/rig/Puppet.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Pixels hold alpha in the top byte, then red, green and blue; an empty one is 0.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

// A red arm that points right from (0, -50), with a hand that is drawn before the arm it hangs from.
constexpr const char* kParts = R"(
    <g id="hand" data-parent="arm"><rect x="60" y="-60" width="20" height="20" fill="red"/></g>
    <g id="hand-open" display="none"><rect x="60" y="-60" width="20" height="20" fill="blue"/></g>
    <g id="arm" data-pivot="0 -50"><rect y="-55" width="60" height="10" fill="red"/></g>
    <g id="Hat" display="none"><rect x="-80" y="-20" width="20" height="20" fill="blue"/></g>)";

class RigTest : public testing::Test {
protected:
    Puppet load(const std::string& attributes, const std::string& motion, const std::string& parts = kParts) {
        std::filesystem::create_directories(folder_.path() / "animals/motion");
        // This plan gives Wave its length and its lift, and the waver's plan below adds the turn
        // and the open hand. It also moves a wing, which the robot does not have.
        folder_.write("animals/motion/animal.motion", "move Wave 1\n arm up 50:30\n wing turn 50:10");
        folder_.write("animals/motion/waver.motion", "move Wave\n arm turn 50:90\n hand-open show 40-60");
        folder_.write("Robot.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-100 -100 200 100' " + attributes +
                                       "><metadata id='motion'>" + motion + "</metadata><g id='Robot'>" + parts +
                                       "</g></svg>");
        // The tray ends with this call, while the puppet lives on in the test.
        Tray tray;
        return Puppet::fromSource(tray, folder_.path() / "Robot.svg");
    }

    // In the source's coordinates.
    static std::uint32_t colorAt(const Puppet& puppet, int x, int y) {
        Image image(400, 400);
        puppet.draw(image.canvas(), {200, 200}, {1, 1});
        // The source's origin is drawn at (200, 200), so (0, -150) is read at pixel (200, 50).
        // Both coordinates must stay from -200 to 199.
        return image.pixel(200 + x, 200 + y);
    }

    support::TemporaryFolder folder_;
};

TEST_F(RigTest, AtRestItLooksLikeItsSourceAndAccessoriesNeedOnlyTheirAlpha) {
    Puppet robot = load("data-rig='waver'", "");
    // The hand covers x from 60 up to 80 and y from -60 up to -40, so this is its top right pixel
    // and the next check lies just outside.
    EXPECT_EQ(colorAt(robot, 79, -60), kRed);
    EXPECT_EQ(colorAt(robot, 80, -61), 0u);
    EXPECT_EQ(colorAt(robot, -70, -10), 0u);
    // The name is matched as a pattern, in which the dot takes the place of a letter.
    robot.show("H.t");
    EXPECT_EQ(colorAt(robot, -70, -10), kBlue);
}

TEST_F(RigTest, ItsOwnLinesChangeThePlanWhichIsMirroredForTheOtherFacing) {
    Puppet right = load("data-rig='waver'", "");
    right.pose("Wave", 0.5f);
    // Half-way through its 1 s, the arm has turned by 90 degrees about (0, -50) and risen by 30.
    // The open hand's middle goes from (70, -50) to (0, -120), and then to (0, -150).
    EXPECT_EQ(colorAt(right, 0, -150), kBlue);
    EXPECT_EQ(right.skeleton().quads().size(), 2u) << "the open hand stands in for the hand";

    Puppet left = load("data-rig='waver' data-faces='left'", "move Wave 4\n arm up none");
    // The figure's own lines stretch the wave to 4 s and drop the lift, so 2 s is half-way again.
    // Turned the other way, the hand ends 70 below the pivot, at (0, 20).
    left.pose("Wave", 2);
    EXPECT_EQ(colorAt(left, 0, 20), kBlue);
}

TEST_F(RigTest, ARigMayBorrowAnothersPartsAtAnotherSizeAndChangeSome) {
    // Called for the files it leaves in the folder: the toy needs the robot and both plans.
    load("data-rig='waver'", "");
    folder_.write("Toy.svg", R"(
        <svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 100" data-rig="waver">
          <g id="Toy" data-place="20 0 .5">
            <use href="Robot.svg#Robot"/>
            <g id="arm" data-pivot="0 -50"><rect y="-60" width="60" height="20" fill="blue"/></g>
          </g>
        </svg>)");
    Tray tray;
    Puppet toy = Puppet::fromSource(tray, folder_.path() / "Toy.svg");
    toy.show("Hat");
    EXPECT_EQ(toy.skeleton().quads().size(), 2u) << "the hand and one arm, but no hat";
    // Halved and moved by 20, the toy's own arm covers x from 20 to 50 and y from -30 to -20. The
    // borrowed hand follows from 50 to 60.
    EXPECT_EQ(colorAt(toy, 35, -25), kBlue);
    EXPECT_EQ(colorAt(toy, 55, -25), kRed);

    toy.pose("Wave", 0.5f);
    // The pivot is now (20, -25) and the hand's middle 35 from it, so the turn takes it to (20,
    // -60) and the halved lift of 15 to (20, -75).
    EXPECT_EQ(colorAt(toy, 20, -75), kBlue) << "the open hand, with the pivot moved and the lift halved";
}

TEST_F(RigTest, AFaultySourceIsRefusedWithItsNameAndTheReason) {
    // The first four cases break the motion lines and keep the good parts; the last three break
    // the parts and have no motion.
    const struct {
        const char* motion;
        const char* parts;
        const char* complaint;
    } cases[] = {
        {"move Wave\n arm spin 50:1", kParts, "arm spin"},
        {"move Wave\n arm turn 50:1 40:2", kParts, "must rise"},
        {"move Wave\n arm turn wave much", kParts, "not a number"},
        {"move Wave like Wave", kParts, "earlier"},
        {"", "<g id='a' data-parent='b'/><g id='b' data-parent='a'/>", "hangs from itself"},
        {"", "<g id='a' data-parent='nose'/>", "nose"},
        {"", "<g id='a' data-pivot='3'/>", "2 numbers"},
    };
    for (const auto& fault : cases) {
        // The load is wrapped in a function because the matcher has to make the call itself to
        // catch the error.
        EXPECT_THAT([&] { load("data-rig='waver'", fault.motion, fault.parts); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("Robot.svg"), HasSubstr(fault.complaint))));
    }
}

}  // namespace
}  // namespace bake
