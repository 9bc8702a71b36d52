/*
 * Builds the letter's layers, paints the finger's trail into a screen-sized render texture and
 * turns that trail into a sprite of its own when a stroke is done. stamp() adds to the canvas,
 * AutoDraw2() copies it into a sprite and empties it, and wipeTrail() discards it. The mask node
 * made from the background copy and the letter lies over the strokes until liftStrokes() hides it.
 */
#include "tracing/TracingSheet.h"

#include "frame/SceneKit.h"

using namespace engine;

namespace {

constexpr int kTrailZ = 5;
constexpr int kCoverZ = 8;  // between the letter and the finished strokes
constexpr int kFinishedStrokeZ = 10;
constexpr int kMaskZ = 35;
constexpr int kFirstStrokeTag = 500;
constexpr Color kTrailColor{255, 255, 0};
constexpr float kLongestMove = 1500;  // further back than this a stamp is off the screen

// A picture of the mask sprite, in which the texture sprite takes its place wherever the two overlap.
Ref<Sprite> maskedSpriteWithSprite(Sprite& textureSprite, Sprite& maskSprite, float dx, float dy) {
    const Vec2 texturePlace = textureSprite.position();
    const Vec2 maskPlace = maskSprite.position();
    const Size size = maskSprite.contentSize();

    // Both sprites move into the canvas's own coordinates; their old places are put back below,
    // because Chalk is used again for each stroke.
    textureSprite.setPosition(textureSprite.contentSize().center() - maskPlace + size.center() + Vec2{-dx, dy});
    // The result is the texture's colour times the alpha already on the canvas, so the mask must
    // be drawn first.
    textureSprite.setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    maskSprite.setPosition(size.center());
    maskSprite.setBlendFunc({BlendFactor::One, BlendFactor::Zero});
    maskSprite.texture()->setAliased();

    const Ref<RenderTexture> canvas = RenderTexture::create(size);
    canvas->begin();
    maskSprite.visit();
    textureSprite.visit();
    canvas->end();

    textureSprite.setPosition(texturePlace);
    maskSprite.setPosition(maskPlace);

    Ref<Sprite> result = Sprite::create(canvas->texture());
    // A render texture's picture comes out upside down, so it is flipped upright.
    result->setFlippedY(true);
    result->setPosition(maskPlace);
    return result;
}

}  // namespace

TracingSheet::TracingSheet(Node& layer, const LetterCase& letterCase, int letterNo) : layer_(layer), case_(letterCase) {
    const std::string art = format(letterCase.artPattern, letterNo);
    LetterMask = addSprite(layer, art, winCenter() + letterCase.artOffset);
    Background = addBackdrop(layer, "Alpha_background.png");
    Chalk = addBackdrop(layer, "Draw_chock.png");
    Chalk->setScaleX(0);  // so a finished stroke keeps the trail's own colour
    BackgroundCopy = addBackdrop(layer, "Alpha_background.png");
    PaintTexture = layer.addChild(RenderTexture::create(winSize()), kTrailZ);
    PaintTexture->setPosition(winCenter());
    addSprite(layer, art, letterCentre());

    maskNode_ = MaskNode::createMaskForObject(BackgroundCopy, LetterMask);
    *case_.publishedMask = layer.addChild(maskNode_, kMaskZ);
    maskNode_->mask();
}

// The next letter's scene is built before this one goes, and has by then put its own node there.
TracingSheet::~TracingSheet() {
    if (maskNode_ == *case_.publishedMask) *case_.publishedMask = nullptr;
}

Vec2 TracingSheet::stamp(Vec2 finger, Vec2 previous) {
    const Ref<Sprite> brush = Sprite::create("traced_path_blurred.png");
    brush->setColor(kTrailColor);
    const float length = distance(finger, previous);
    // About one stamp per unit: a length of 10.6 gives 11 stamps, at 0 to 10 units from the
    // finger.
    const int steps = static_cast<int>(std::min(kLongestMove, length));

    PaintTexture->begin();
    for (int i = 0; i <= steps; ++i) {
        // The first stamp takes the finger's place directly, which also avoids dividing by a
        // length of 0.
        brush->setPosition(i == 0 ? finger : lerp(finger, previous, static_cast<float>(i) / length));
        brush->visit();
    }
    PaintTexture->end();
    // The place of the last stamp, which can fall short of the previous point: by 0.6 after a
    // length of 10.6.
    return brush->position();
}

void TracingSheet::wipeTrail() {
    PaintTexture->clear();
}

void TracingSheet::AutoDraw2() {
    // Two dots per stroke: with two strokes kept, the third gets 4 and so the tag 504.
    const int DoneDots = 2 * static_cast<int>(finishedStrokes_.size());
    case_.debug.strokeKept(DoneDots);

    const Ref<Sprite> trail = Sprite::create(PaintTexture->texture());
    trail->setFlippedY(true);
    trail->setPosition(winCenter());

    Sprite* stroke = layer_.addChild(maskedSpriteWithSprite(*Chalk, *trail, 5, 5), kFinishedStrokeZ);
    stroke->setTag(kFirstStrokeTag + DoneDots);
    finishedStrokes_.push_back(stroke);
    // Comes last, because the trail sprite above draws from this same texture.
    wipeTrail();
}

void TracingSheet::liftStrokes() {
    for (Sprite* stroke : finishedStrokes_) {
        log::debug("D %d", stroke->tag());
        stroke->runAction(spawn(scaleTo(0.3f, 0.5f), moveBy(0.3f, {0, 210})));
    }
    LetterMask->setVisible(false);
    maskNode_->setVisible(false);
    BackgroundCopy->setVisible(false);
    // At 8 the backdrop covers the trail at 5 but not the finished strokes at 10.
    Background->setZOrder(kCoverZ);
}
