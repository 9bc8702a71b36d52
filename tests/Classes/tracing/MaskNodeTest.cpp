/*
 * Cuts one generated picture out of another through MaskNode and reads back the pixels, then
 * checks that creation without sprites yields nothing and logs both causes.
 */
#include "support/EngineTest.h"
#include "tracing/MaskNode.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;

using Masking = EngineTest;

TEST_F(Masking, ErasesTheObjectAsFarAsTheMaskIsOpaque) {
    writePicture("object.png", 200, 200, {200, 100, 40});
    const auto object = Sprite::create("object.png");
    object->setPosition({300, 200});

    // A mask of alpha 128 leaves 255 - 128 = 127 of the object. Its colours shrink with its alpha:
    // 200 * 127 / 255 is about 100, 100 becomes 50 and 40 becomes 20.
    for (const auto& [alpha, left] : {std::pair{255, kTransparent}, std::pair{128, Color{100, 50, 20, 127}}}) {
        const std::string file = format("mask%d.png", alpha);
        writePicture(file, 40, 40, {255, 255, 255, std::uint8_t(alpha)});
        const auto hole = Sprite::create(file);
        hole->setPosition({300, 250});

        const auto node = MaskNode::createMaskForObject(object.get(), hole.get());
        node->mask();
        const Picture masked{node->getMasked()->readPixels()};
        // The hole spans y 230 to 270, so 250 lies in it and 150 on untouched art.
        EXPECT_THAT(masked.at({300, 250}), IsColor(left));
        EXPECT_THAT(masked.at({300, 150}), IsColor({200, 100, 40}));
    }
}

TEST_F(Masking, NeedsBothAnObjectAndAMask) {
    EXPECT_FALSE(MaskNode::createMaskForObject(nullptr, nullptr));
    EXPECT_THAT(recorder().logLines(),
                ElementsAre(HasSubstr("Invalid sprite for object"), HasSubstr("Invalid sprite for mask")));
}

}  // namespace
