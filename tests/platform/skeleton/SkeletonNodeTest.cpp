/*
 * Draws a small two-coloured flag through scene nodes and checks its pixels, its bounds, the
 * sharing of its files and the logging of bad ones. The fixture writes a picture, an atlas and a
 * skeleton file, which tests then load by the name they share or replace with faulty ones.
 */
#include "skeleton/SkeletonNode.h"

#include "support/EngineTest.h"

namespace skeleton {
namespace {

using namespace support;

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kBlue{0, 0, 255};

// A flag of 20 by 20, red above blue, that flies from x 10 to 30.
class SkeletonNodeTest : public EngineTest {
protected:
    SkeletonNodeTest() : EngineTest(100, 100) {
        engine::Bitmap page(40, 20);
        // The flag fills the right half of the page. For i = 205 the column is 20 + 5 and the row
        // 10, the first blue one.
        for (int i = 0; i < 20 * 20; ++i) page.at(20 + i % 20, i / 20) = i / 20 < 10 ? kRed : kBlue;
        writeFile("Flag.png", page.toPng());
        writeFile("Flag.atlas", "Flag.png\nsize: 40, 20\ncloth\nbounds: 20, 0, 20, 20\n");
        writeFile("Flag.json", R"({
          "bones": [{"name": "root"}],
          "slots": [{"name": "cloth", "bone": "root", "attachment": "cloth"}],
          "skins": [{"name": "default", "attachments": {"cloth": {"cloth": {"x": 20, "width": 20, "height": 20}}}}],
          "animations": {"Hoist": {"bones": {"root": {"translate": [{}, {"time": 1, "y": 30}]}}}}})");
    }
};

TEST_F(SkeletonNodeTest, DrawsAndMeasuresItsPoseThroughTheNodesTransform) {
    SkeletonNode* flag = add(SkeletonNode::create("Flag"), {50, 50});
    flag->setScaleX(-1);
    flag->addAnimation(0, "Hoist");
    wait(1.5f);
    // The node stands at x 50 and is mirrored, so 10 to 30 becomes 20 to 40. The animation lasts 1
    // second and holds its end, 30 up: the lower edge is 50 + 30 - 10 = 70.
    EXPECT_EQ(flag->boundingBox(), (engine::Rect{20, 70, 20, 20}));
    EXPECT_THAT(picture().at({30, 85}), IsColor(kRed));
    EXPECT_THAT(picture().at({30, 75}), IsColor(kBlue));

    flag->clearTracks();
    // Half of the slot's alpha times 128 / 255 is about a quarter, and a quarter of 255 is 64.
    // Back at rest the flag spans y 40 to 60, so y 55 is in the red half.
    flag->findSlot("cloth")->color.a = 0.5f;
    flag->setOpacity(128);
    frame();
    EXPECT_THAT(picture().at({30, 55}), IsColor(engine::Color{64, 0, 0}));
}

TEST_F(SkeletonNodeTest, FilesAreSharedWhileInUseAndThenLetGo) {
    {
        const auto first = SkeletonNode::create("Flag");
        writeFile("Flag.json", R"({"bones": [{"name": "root"}]})");
        // The file has changed, but the first node still holds the data read before, so the second
        // gets the same object.
        EXPECT_EQ(&SkeletonNode::create("Flag")->data(), &first->data());
    }
    // Both nodes are gone, so the file is read again and now has no animations.
    EXPECT_TRUE(SkeletonNode::create("Flag")->data().animations.empty());
}

TEST_F(SkeletonNodeTest, WhatIsMissingOrMalformedIsLoggedOnceAndDoesNoHarm) {
    writeFile("Torn.json", R"({"bones": [{"na)");
    // A sound atlas, so that the skeleton file is the one at fault.
    writeFile("Torn.atlas", "Flag.png\nsize: 40, 20\n");
    // The objects keep only the last of the two, which lacks the first's animations.
    writeFile("Twice.json",
              R"({"bones": [{"name": "root"}], "animations": {"Hoist": {}}, "animations": {"Lower": {}}})");
    writeFile("Twice.atlas", "Flag.png\nsize: 40, 20\n");
    writeFile("Doubled.atlas", "Flag.png\nsize: 40, 20\ncloth\nbounds: 20, 0, 20, 20\nbounds: 0, 0, 20, 20\n");
    // The second round asks for the same things again and must add nothing to the log.
    for (int round = 0; round < 2; ++round) {
        for (const auto& node : {SkeletonNode::create("Absent"), SkeletonNode::create("Torn"),
                                 SkeletonNode::create("Twice"), SkeletonNode::create("Doubled")}) {
            add(node)->addAnimation(0, "Hoist", true);
            EXPECT_TRUE(node->boundingBox().isEmpty());
        }
        add(SkeletonNode::create("Flag"))->addAnimation(0, "Lower");
        frame();
        shot();
    }
    // One line for each of the four faulty names and one for the animation "Lower", which the flag
    // lacks.
    EXPECT_EQ(recorder().logLines().size(), 5u);
    EXPECT_THAT(recorder().logLines(), testing::Contains(testing::HasSubstr("Twice.json: \"animations\" comes twice")));
    EXPECT_THAT(recorder().logLines(),
                testing::Contains(testing::HasSubstr("Doubled.atlas: line 5: the field \"bounds\" comes twice")));
    for (const char* name : {"Absent.atlas", "Torn.json", "Twice.json", "Doubled.atlas", "Flag.json#Lower"}) {
        expectMissing(name);
    }
}

}  // namespace
}  // namespace skeleton
