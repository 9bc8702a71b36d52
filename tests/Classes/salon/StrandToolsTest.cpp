/*
 * Tries the salon's tools on single strands and states what each does to length, width, angle,
 * picture, colour and visibility. Most tests open the yak, bring one strand into a known state,
 * dab at or near it and let changes() put the difference into words. The order is visit, choose,
 * prepare, stroke: a visit builds new strands, and the strand is prepared last so that nothing but
 * the stroke can alter it. The later tests look at what a single strand doesn't tell, such as
 * fluttering, z-order and the pieces that fall.
 */
#include "Classes/salon/SalonFixture.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

// What has happened to a strand, in words.
std::string changes(const Strand& strand, const std::function<void()>& work) {
    const auto facts = [&] {
        return Names{format("length %.2f", strand.length()),
                     format("width %.2f", strand.scaleX()),
                     format("turned %.0f", strand.rotation()),
                     strand.isVisible() ? "shown" : "hidden",
                     strand.picture(),
                     strand.color() == SalonTest::kLastColor ? "dyed" : ""};
    };
    const Names before = facts();
    work();
    std::string told;
    for (const std::string& fact : facts()) {
        if (std::ranges::count(before, fact) == 0) told += (told.empty() ? "" : ", ") + fact;
    }
    return told;
}

class StrandToolsTest : public SalonTest {
public:
    // The yak's strands stand upright, so the finger finds one straight above its root.
    static Vec2 above(const Strand& strand, float height) { return strand.root() + Vec2{0, height}; }

    // Gives strands of different lengths the same start, so that one table fits all: 0.5 becomes
    // 0.60 with oil and 0.30 after a cut.
    static Strand& wholeStrand(int index) {
        Strand& strand = *strands()[index];
        strand.setLength(0.5f);
        return strand;
    }
};

TEST_F(StrandToolsTest, EachToolOnAWholeStrandAStubAndAHiddenStrand) {
    // An empty string means that the tool leaves such a strand alone. A stub is 0.04 long and
    // wide, so oil makes it 0.14 long and restores its width to 1. Oil is also the one tool that
    // affects a hidden strand: it brings it back.
    const struct {
        SalonTool tool;
        std::string whole, stub, hidden;
    } kCases[] = {
        {kHairOil, "length 0.60", "length 0.14, width 1.00", "length 0.60, shown"},
        {kComb, "turned 90", "", ""},
        {kDryer, "turned 180", "", ""},
        {kScissor, "length 0.30", "", ""},
        {kTrimmer, "length 0.30", "", ""},
        {kRazor, "length 0.30", "hidden", ""},
        {kStraightener, "Tavrelo_Straight_Hair_1.png", "", ""},
        {kSoftCurler, "Tavrelo_Soft_Curl_Hair_1.png", "", ""},
        {kCurler, "Tavrelo_Curl_Hair_1.png", "", ""},
        {kColorSpray, "dyed", "", ""},
    };
    // The yak has 51 front strands, 0 to 50, so 51 is the first one at the back.
    constexpr int kFront = 0, kBack = 51;
    for (const auto& want : kCases) {
        for (const int index : {kFront, kBack}) {
            SCOPED_TRACE(format("tool %d, strand %d", want.tool, index));
            const auto tryOn = [&](float height, const std::function<void(Strand&)>& prepare) {
                visit(kYak);
                choose(want.tool);
                Strand& strand = wholeStrand(index);
                // The yak's hair is softly curled already, and the soft curler would have nothing
                // to change.
                if (want.tool == kSoftCurler) strand.setType(HairType::Straight);
                prepare(strand);
                return changes(strand, [&] { dab(above(strand, height)); });
            };
            EXPECT_EQ(tryOn(117.5f, [](Strand&) {}), want.whole);
            // A stub ends close to its root, so the finger has to come down much lower than for
            // the whole strand.
            EXPECT_EQ(tryOn(8, [](Strand& strand) { strand.trimToStub(); }), want.stub);
            EXPECT_EQ(tryOn(117.5f, [](Strand& strand) { strand.setVisible(false); }), want.hidden);
        }
    }
}

TEST_F(StrandToolsTest, ShortHairIsSparedByScissorsStubbedByTheTrimmerAndShavedByTheRazor) {
    // At length 0.2 the three cutters part ways, though each takes 0.2 off a strand of 0.5.
    const std::pair<SalonTool, std::string> kCases[] = {
        {kScissor, ""}, {kTrimmer, "length 0.04, width 0.04"}, {kRazor, "hidden"}};
    for (const auto& [tool, want] : kCases) {
        visit(kYak);
        choose(tool);
        Strand& strand = *strands()[0];
        strand.setLength(0.2f);
        EXPECT_EQ(changes(strand, [&] { dab(above(strand, 40)); }), want);
    }
}

TEST_F(StrandToolsTest, TheRazorFindsStubbleBesideTheFinger) {
    visit(kYak);
    choose(kRazor);
    Strand& stub = *strands()[0];
    stub.trimToStub();
    // This dab sets out 50 units from the root and ends at 70 without shaving. The next one ends
    // at 50 and does, so it is the end of the move that counts.
    dab(stub.root() + Vec2{70, 0});
    EXPECT_TRUE(stub.isVisible());
    dab(stub.root() + Vec2{50, 0});
    EXPECT_FALSE(stub.isVisible());
}

TEST_F(StrandToolsTest, OilRegrowsHairCutAtTheRootUpToFullLength) {
    visit(kYak);
    Strand& strand = *strands()[0];
    choose(kScissor);
    dab(strand.root());
    ASSERT_EQ(strand.length(), 0);

    choose(kHairOil);
    down(0, strand.root());
    // Each rub is longer than the ten units that a move needs to take effect. Fifteen steps of 0.1
    // would make 1.5, so ending at 1 shows the upper limit.
    rub(0, strand.root(), 15, {12, 0});
    EXPECT_NEAR(strand.length(), 1, 1e-5);
}

TEST_F(StrandToolsTest, TheFirstCombStrokeTurnsFannedHairAlongTheStroke) {
    visit(kLion);
    choose(kComb);
    Strand& strand = *strands()[8];
    const Vec2 point = above(strand, 20);
    stroke({point + Vec2{30, 30}, point});
    // Angles run clockwise from upright: a stroke to the right gives 90, and this one, down and to
    // the left by 30 each, gives -135. The strand's own fanned angle of about 353 degrees leaves
    // no trace.
    EXPECT_NEAR(strand.rotation(), -135, 0.01);
}

TEST_F(StrandToolsTest, TheDryerFluttersTheHairUntilTheFingerLiftsAndBringsNearStrandsForward) {
    visit(kYak);
    choose(kDryer);
    Strand &strand = *strands()[0], &stub = *strands()[1];
    stub.trimToStub();

    // The finger is far from the strand, which flutters all the same; the stub keeps still.
    down(0, {700, 200});
    EXPECT_TRUE(waitUntil([&] { return strand.picture() == "Tavrelo_Soft_Curl_Hair_2.png"; }, 0.25f));
    EXPECT_TRUE(isIdle(&stub));
    move(0, strand.root() - Vec2{0, 99.5f});
    EXPECT_EQ(strand.zOrder(), 1700);
    // Coming forward is for front strands near the finger; the last back strand stays at 0.
    EXPECT_EQ(strands().back()->zOrder(), 0);
    up(0, {700, 200});
    EXPECT_THAT(strands(), Each(Truly(isIdle)));
}

TEST_F(StrandToolsTest, CutPiecesAndSprayDotsLeaveByThemselves) {
    const std::pair<SalonTool, float> kLifetimes[] = {{kScissor, 0.5f}, {kRazor, 0.5f}, {kColorSpray, 0.15f}};
    for (const auto& [tool, seconds] : kLifetimes) {
        visit(kLion);
        choose(tool);
        const auto childCount = [] { return layer<HairSalon>().children().size(); };
        // Counted after choosing the tool, so what is added from here on comes from the stroke.
        const std::size_t before = childCount();
        dab({500, 620});
        // Looks 0.1 s before the end of the lifetime and again 0.02 s after it: for the scissors
        // at 0.4 s and 0.52 s.
        wait(seconds - 0.1f);
        EXPECT_GT(childCount(), before);
        wait(0.12f);
        EXPECT_EQ(childCount(), before);
    }
}

}  // namespace
