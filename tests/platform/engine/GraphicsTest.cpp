/*
 * Draws sprites, labels, shapes and render textures on a screen of 100 by 100 pixels and compares
 * the pixels that come out. Test pictures are written to files first and then loaded by name,
 * which also exercises the texture cache, shared pages and the handling of damaged files. Points
 * given to picture() count upwards from the bottom, while those given to shot() count rows from
 * the top. Some tests judge the renderer by its draw calls instead.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Vec2 kMiddle{50, 50};
// Each point is 10 from the middle both ways, so it falls well inside one quarter of a 40 by 40
// picture placed there.
constexpr Vec2 kTopLeft{40, 60}, kTopRight{60, 60}, kBottomLeft{40, 40}, kBottomRight{60, 40};

class Graphics : public EngineTest {
protected:
    Graphics() : EngineTest(100, 100) {
        writePicture("red.png", 40, 40, kRed);
        writePicture("blue.png", 40, 40, kBlue);
        writePicture("mist.png", 40, 40, {255, 255, 255, 128});

        // Red, green above; blue, clear below.
        Bitmap quarters(40, 40);
        for (int i = 0; i < 40 * 40; ++i) {
            const int x = i % 40, y = i / 40;
            // Bitmap rows start at the top, so rows below 20 form the upper half.
            quarters.at(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kTransparent);
        }
        writeFile("quarters.png", quarters.toPng());
    }

    Sprite* addSprite(std::string_view file, int z = 0) { return add(Sprite::create(file), kMiddle, z); }

    // Reads all four points from one picture, in the order top left, top right, bottom left,
    // bottom right that the expectations rely on.
    std::vector<Color> quarters() {
        const Picture seen = picture();
        return {seen.at(kTopLeft), seen.at(kTopRight), seen.at(kBottomLeft), seen.at(kBottomRight)};
    }

    // Counts exact matches, so blended or smoothed pixels are left out.
    int pixelsOf(Color color) { return static_cast<int>(std::ranges::count(shot().pixels, color)); }

    // The sprite belongs to no scene; it is drawn by visit between begin and end, and so lands in
    // the texture instead of on the screen.
    static Ref<RenderTexture> textureWithQuarters() {
        auto texture = RenderTexture::create({100, 100});
        const auto sprite = Sprite::create("quarters.png");
        sprite->setPosition(kMiddle);
        texture->begin();
        sprite->visit();
        texture->end();
        return texture;
    }
};

TEST_F(Graphics, GlossLightsOnlyWhatIsWhiteInATintedPicture) {
    for (const auto& [grey, light] : {std::pair<std::uint8_t, std::uint8_t>{255, 51}, {230, 0}}) {
        // Lets go of the last round's grey.png; a cached copy would otherwise hide the newly
        // written one.
        showEmptyScene();
        writePicture("grey.png", 40, 40, {grey, grey, grey});
        Sprite* lock = addSprite("grey.png");
        // Black tint turns the picture itself to 0, so what is left is gloss: 0.2 * 255 = 51 on
        // white and nothing on a grey of 230.
        lock->setColor(kBlack);
        lock->setGloss(0.2f);
        EXPECT_THAT(picture().at(kMiddle), IsColor({light, light, light}));
    }
}

TEST_F(Graphics, ASpriteIsUprightAndTurnsClockwise) {
    Sprite* sprite = addSprite("quarters.png");
    EXPECT_THAT(quarters(), ElementsAre(kRed, kGreen, kBlue, kBlack));
    sprite->setFlippedX(true);
    EXPECT_THAT(quarters(), ElementsAre(kGreen, kRed, kBlack, kBlue));
    sprite->setFlippedX(false);
    sprite->setRotation(90);
    // Turned clockwise, the lower left comes to the upper left, so blue leads, and the clear
    // quarter moves to the lower left.
    EXPECT_THAT(quarters(), ElementsAre(kBlue, kRed, kBlack, kGreen));
}

TEST_F(Graphics, AFrameIsCutFromTheTopLeft) {
    // The frame starts 20 to the right and 0 down, which is the green quarter.
    add(Sprite::create(Texture::load("quarters.png"), {20, 0, 20, 20}), kMiddle);
    EXPECT_EQ(pixelsOf(kGreen), 20 * 20);
}

TEST_F(Graphics, BlendsAlphaOpacityAndTint) {
    addSprite("red.png");
    Sprite* mist = addSprite("mist.png");
    // White at 128 of 255 adds 128 to each channel, and the red beneath keeps 127 of its 255.
    EXPECT_THAT(picture().at(kMiddle), IsColor({255, 128, 128}));
    mist->setColor(kBlue);
    EXPECT_THAT(picture().at(kMiddle), IsColor({127, 0, 128}));
    mist->setTexture("blue.png");
    // 51 is a fifth of 255: blue gets 51 and red keeps 204. The blue tint is still set but leaves
    // a blue picture as it is.
    mist->setOpacity(51);
    EXPECT_THAT(picture().at(kMiddle), IsColor({204, 0, 51}));
}

TEST_F(Graphics, HidingPassesToChildrenButOpacityDoesNot) {
    Sprite* parent = addSprite("red.png");
    // Drawn behind its parent because of the -1, and centred on it, since 20, 20 is the middle of
    // the 40 by 40 parent.
    parent->addChild(Sprite::create("blue.png"), -1)->setPosition({20, 20});
    EXPECT_EQ(picture().at(kMiddle), kRed);
    parent->setOpacity(0);
    EXPECT_EQ(picture().at(kMiddle), kBlue);
    parent->setVisible(false);
    EXPECT_EQ(picture().at(kMiddle), kBlack);
}

TEST_F(Graphics, AMaskErasesWhereItIsOpaque) {
    const auto object = Sprite::create("blue.png"), mask = Sprite::create("quarters.png");
    // Adds nothing of the mask's own colour and multiplies what is there by one minus the mask's
    // alpha: opaque quarters become clear, the clear quarter stays.
    mask->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    addSprite("red.png");
    RenderTexture* masked = add(RenderTexture::create({100, 100}), kMiddle);
    masked->begin();
    // The object must come first, or the mask would have nothing to erase and the object would
    // cover every quarter.
    for (const auto& sprite : {object, mask}) {
        sprite->setPosition(kMiddle);
        sprite->visit();
    }
    masked->end();
    EXPECT_THAT(quarters(), ElementsAre(kRed, kRed, kRed, kBlue));
}

TEST_F(Graphics, PaintByDestinationAlphaStaysOnWhatIsThere) {
    const auto texture = textureWithQuarters();
    const auto paint = Sprite::create("blue.png");
    paint->setPosition(kMiddle);
    // The paint is multiplied by the alpha already in the texture and replaces what was there, so
    // the clear quarter stays clear.
    paint->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    texture->begin();
    paint->visit();
    texture->end();
    add(texture, kMiddle);
    EXPECT_THAT(quarters(), ElementsAre(kBlue, kBlue, kBlue, kBlack));
}

TEST_F(Graphics, ARenderTexturesRowsRunFromTheBottom) {
    const auto texture = textureWithQuarters();
    Color low, high;
    texture->begin();
    // Reading has to take place while the texture is the target, so it is queued between begin and
    // end. Both colours are read right after end, by which time the command has run.
    renderer::addCommand([&] {
        low = renderer::readPixel(60, 40);
        high = renderer::readPixel(60, 60);
    });
    texture->end();
    EXPECT_EQ(low, kTransparent);
    EXPECT_EQ(high, kGreen);

    add(Sprite::create(texture->texture()), kMiddle);
    // A plain sprite takes the first row as its top, so the texture shows upside down.
    EXPECT_THAT(quarters(), ElementsAre(kBlue, kBlack, kRed, kGreen));
}

TEST_F(Graphics, ASavedTextureIsUprightAndKeepsItsAlpha) {
    const auto texture = textureWithQuarters();
    ASSERT_TRUE(texture->saveToFile(dataFolder() / "saved.png"));
    // Lies behind the saved picture and shows as grey 128 through its clear quarter, which proves
    // that alpha was saved.
    addSprite("mist.png");
    files::setSearchPaths({dataFolder()});  // as the game finds what it saved
    addSprite("saved.png");
    EXPECT_THAT(quarters(), ElementsAre(kRed, kGreen, kBlue, IsColor({128, 128, 128})));

    // A file stands where a folder would be needed, so this save must fail, with one line in the
    // log.
    EXPECT_FALSE(texture->saveToFile(dataFolder() / "saved.png" / "inside.png"));
    EXPECT_THAT(recorder().logLines(), ElementsAre(HasSubstr("inside.png")));
}

TEST_F(Graphics, ClippingFollowsAStretchedDesignArea) {
    // 200 by 50 units on 100 by 100 pixels halve widths and double heights: the view of 20 by 10
    // units covers 10 by 20 pixels. The button is larger than the view, so clipping decides what
    // is seen.
    director().setDesignResolution({200, 50});
    ScrollView* view = add(ScrollView::create({20, 10}, 100), {100, 20});
    view->addButton(Button::create("red.png", [](Button&, Button::TouchEvent) {}));
    add(Sprite::create("blue.png"), {20, 20});

    EXPECT_EQ(pixelsOf(kRed), 10 * 20);
    EXPECT_EQ(picture().at({110, 25}), kRed);
    EXPECT_EQ(picture().at({20, 20}), kBlue) << "what is drawn after the view is clipped too";
}

TEST_F(Graphics, AProgressBarShowsItsLowerPart) {
    ProgressBar* bar = add(ProgressBar::create("quarters.png"), kMiddle);
    bar->runAction(progressTo(1, 0));
    wait(0.5f);
    // At half progress the upper half is gone; the lower right is black because the picture is
    // clear there.
    EXPECT_THAT(quarters(), ElementsAre(kBlack, kBlack, kBlue, kBlack));
    EXPECT_EQ(pixelsOf(kBlue), 20 * 20);
    wait(0.5f);
    EXPECT_EQ(pixelsOf(kBlack), 100 * 100);
}

TEST_F(Graphics, ASegmentHasItsWidthAndRoundEnds) {
    // The 10 reaches to each side of the line, so the shape spans 40 to 60 in height and 20 to 80
    // across.
    add(DrawNode::create())->drawSegment({30, 50}, {70, 50}, 10, kGreen);
    const Picture seen = picture();
    for (const Vec2 inside : {Vec2{50, 58}, {22, 50}, {77, 50}}) EXPECT_EQ(seen.at(inside), kGreen);
    // The point 21, 58 is about 12 from the end at 30, 50. Square ends would cover it, round ones
    // do not.
    for (const Vec2 outside : {Vec2{50, 62}, {21, 58}, {82, 50}}) EXPECT_EQ(seen.at(outside), kBlack);
}

TEST_F(Graphics, ALabelIsCentredInItsBoxWithItsOutlineAround) {
    const TextStyle style{.font = "Chalkboard.ttf", .size = 60, .color = kRed, .outline = 4, .outlineColor = kBlue};
    const Label* label = add(Label::create("l", style, Size{90, 80}), kMiddle);
    EXPECT_EQ(label->contentSize(), (Size{90, 80}));

    const Picture seen = picture();
    std::vector<Color> across;
    for (float x = 0; x < 100; ++x) {
        const Color pixel = seen.at({x, 50});
        // Smoothed edge pixels have mixed colours and are skipped. Removing repeats then leaves
        // one entry for each band: outline, stroke, outline.
        if (pixel == kRed || pixel == kBlue) across.push_back(pixel);
    }
    across.erase(std::unique(across.begin(), across.end()), across.end());
    EXPECT_THAT(across, ElementsAre(kBlue, kRed, kBlue));
    EXPECT_EQ(seen.at(kMiddle), kRed);
}

TEST_F(Graphics, SpritesOfOnePictureShareADrawCall) {
    for (int i = 0; i < 500; ++i) addSprite("mist.png");
    addSprite("red.png");
    // Taking the count also resets it, so this discards what was drawn earlier.
    renderer::takeDrawCallCount();
    shot();
    EXPECT_EQ(renderer::takeDrawCallCount(), 2);
}

TEST_F(Graphics, PicturesLoadedTogetherLookAsTheyWouldAloneAndShareADrawCall) {
    const auto draw = [this](bool together) {
        // Also frees the pictures of the round before, so that the second round loads them onto
        // one page instead of finding them cached.
        showEmptyScene();
        if (together) Texture::loadTogether({"quarters.png", "mist.png", "absent.png"});
        for (const auto& [file, angle] :
             {std::pair{"quarters.png", 30.0f}, {"mist.png", -20.0f}, {"absent.png", 0.0f}}) {
            Sprite* sprite = addSprite(file);
            sprite->setRotation(angle);
            sprite->setScale(1.3f);
        }
        renderer::takeDrawCallCount();
        // Must come before the count is taken, as this is the drawing to be counted.
        Bitmap seen = shot();
        return std::pair(seen, renderer::takeDrawCallCount());
    };
    expectMissing("absent.png");
    const auto [alone, separateCalls] = draw(false);
    const auto [together, sharedCalls] = draw(true);

    EXPECT_EQ(separateCalls, 2);
    EXPECT_EQ(sharedCalls, 1);
    int unlike = 0;
    for (size_t i = 0; i < alone.pixels.size(); ++i) {
        const Color a = alone.pixels[i], b = together.pixels[i];
        // Rounding may differ slightly on a shared page, so up to 3 in a channel passes. The
        // channels widen to int, so the differences can be negative.
        unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 3;
    }
    EXPECT_EQ(unlike, 0);
    EXPECT_THAT(recorder().logLines(), SizeIs(1));
}

TEST_F(Graphics, OnlyABackdropThatIsOpaqueAndFillsTheScreenSparesWhatIsBehindIt) {
    const auto drawCalls = [this] {
        renderer::takeDrawCallCount();
        shot();
        return renderer::takeDrawCallCount();
    };
    addSprite("red.png");
    Sprite* backdrop = addSprite("blue.png");
    // 40 * 2.5 = 100, exactly the width and height of the screen.
    backdrop->setScale(2.5f);
    EXPECT_EQ(drawCalls(), 1);
    backdrop->setOpacity(254);
    EXPECT_EQ(drawCalls(), 2);
    backdrop->setOpacity(255);
    // Turned by 10 degrees it no longer reaches the corners, so the red sprite has to be drawn
    // again.
    backdrop->setRotation(10);
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Graphics, ALopsidedPictureKeepsItsPlaceAndIsSmoothedOnlyBetweenPixels) {
    Bitmap speck(40, 40);
    speck.at(5, 8) = kRed;
    Sprite* sprite = add(Sprite::create(make<Texture>(speck)), kMiddle);
    // The sprite's left and top edges are at 30, so the speck is at 30 + 5 and 30 + 8. Flipped
    // both ways it is at 30 + 34 and 30 + 31.
    EXPECT_EQ(shot().at(35, 38), kRed);
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_EQ(shot().at(64, 61), kRed);
    sprite->setX(kMiddle.x + 0.5f);
    // Half a pixel to the right splits the red evenly between two columns, 128 each.
    for (const int x : {64, 65}) EXPECT_THAT(shot().at(x, 61), IsColor({128, 0, 0}));
}

TEST_F(Graphics, APictureKeptInPartLooksAsItDoesWhole) {
    Bitmap specks(40, 40);
    specks.at(5, 8) = kRed;
    specks.at(6, 9) = {0, 0, 128, 128};
    writeFile("specks.png", specks.toPng());
    // Makes sure that this picture really was trimmed; otherwise the two textures below would be
    // alike and the test would prove nothing.
    ASSERT_NE(Texture::load("specks.png")->onPage({0, 0}), Vec2{});  // the device holds the drawn box alone

    const auto same = [](Sprite&) {};
    const std::pair<std::optional<Rect>, std::function<void(Sprite&)>> arrangements[] = {
        {std::nullopt, same},
        {std::nullopt,
         [](Sprite& sprite) {
             sprite.setFlippedX(true);
             sprite.setFlippedY(true);
         }},
        {std::nullopt, [](Sprite& sprite) { sprite.setX(kMiddle.x + 0.5f); }},
        {std::nullopt,
         [](Sprite& sprite) {
             sprite.setRotation(30);
             sprite.setScale(1.7f);
         }},
        {Rect{0, 0, 20, 20}, same},
    };
    for (const auto& [frame, arrange] : arrangements) {
        std::vector<Bitmap> shots;
        // The first texture is made straight from the bitmap and kept whole, the second is loaded
        // and trimmed. Their shots must match to the last bit in every arrangement.
        for (const Ref<Texture>& texture : {make<Texture>(specks), Texture::load("specks.png")}) {
            showEmptyScene();
            arrange(*add(frame ? Sprite::create(texture, *frame) : Sprite::create(texture), kMiddle));
            shots.push_back(shot());
        }
        EXPECT_EQ(shots[0].pixels, shots[1].pixels);
    }
}

TEST_F(Graphics, PicturesAreCachedUntilNoSceneUsesThem) {
    addSprite("red.png");
    // Changes the file while the old picture of 40 is in use, so the width tells whether a later
    // load came from the cache or the file.
    writePicture("red.png", 8, 8, kRed);
    const auto next = make<Scene>("Next");
    // The next scene takes hold of the picture before the first one goes, so it is never without a
    // user.
    next->addChild(Sprite::create("red.png"));
    director().replaceScene(next);
    frame();
    EXPECT_EQ(Texture::load("red.png")->size().width, 40);

    next->children().front()->removeFromParent();
    showEmptyScene();
    EXPECT_EQ(Texture::load("red.png")->size().width, 8);
}

TEST_F(Graphics, PicturesLoadedTogetherStayTogetherWhileAnyOfThemIsUsed) {
    Texture::loadTogether({"quarters.png", "mist.png"});
    const auto next = make<Scene>("Next");
    next->addChild(Sprite::create("quarters.png"));
    director().replaceScene(next);
    frame();
    // No scene uses mist.png, yet it stays on the page because quarters.png still does.
    EXPECT_EQ(&Texture::load("mist.png")->page(), &Texture::load("quarters.png")->page());

    next->children().front()->removeFromParent();
    showEmptyScene();
    // Loaded anew by itself, a texture is its own page.
    EXPECT_EQ(&Texture::load("mist.png")->page(), Texture::load("mist.png").get());
}

TEST_F(Graphics, BadPicturesAndFontsAreLoggedOnceAndDrawNothing) {
    const std::string png = *files::read("quarters.png"), font = *files::read("Chalkboard.ttf");
    writeFile("empty", "");
    writeFile("text", std::string(100, 'x'));
    writeFile("cut.png", png.substr(0, png.size() / 2));
    // Bytes 16 and 17 are the high half of the width in a PNG header, so the picture claims to be
    // over two billion pixels wide.
    writeFile("vast.png", std::string(png).replace(16, 2, "\x7f\x7f"));
    writeFile("cut.ttf", font.substr(0, font.size() / 2));

    const Names names{"absent", "empty", "text", "cut.png", "vast.png", "cut.ttf"};
    for (const std::string& name : names) {
        expectMissing(name);
        // Each name is tried as a font and then as a picture. Both fail, but the log gets one line
        // for the name.
        EXPECT_TRUE(
            add(Label::create("A", {.font = name, .size = 40, .outline = 2}), kMiddle)->boundingBox().isEmpty());
        EXPECT_THAT(recorder().missing(), Contains(name));
        EXPECT_TRUE(addSprite(name)->boundingBox().isEmpty()) << name;
    }
    EXPECT_EQ(pixelsOf(kBlack), 100 * 100);
    EXPECT_THAT(recorder().logLines(), SizeIs(names.size()));
}

TEST_F(Graphics, APictureWhosePixelsAreDamagedIsLoggedOnceWhenDrawnAndShowsNothing) {
    // The 8 bytes of the signature and the 25 of the header chunk.
    constexpr size_t kHeaderEnd = 33;
    const auto redPng = [](int rows) {
        Bitmap red(40, rows);
        std::ranges::fill(red.pixels, kRed);
        return red.toPng();
    };
    // The header says 39 rows and the data holds 40. Each part is whole in itself, so the fault
    // comes to light when the pixels are unpacked.
    writeFile("short.png", redPng(39).substr(0, kHeaderEnd) + redPng(40).substr(kHeaderEnd));
    expectMissing("short.png");
    addSprite("short.png");
    addSprite("red.png", 1)->setX(0);
    // Centred on the left edge, half of the red picture is visible. Counting twice draws twice,
    // and the damage must still be logged once.
    EXPECT_EQ(pixelsOf(kRed), 20 * 40);
    EXPECT_EQ(pixelsOf(kRed), 20 * 40);
    EXPECT_THAT(recorder().missing(), ElementsAre("short.png"));
    EXPECT_THAT(recorder().logLines(), SizeIs(1));
}

}  // namespace
}  // namespace engine
