/*
 * Cuts a frame from a texture and draws it as one quad. The frame sets the content size, and
 * `toPixels` links the node's space to the texture's. Drawing trims the box in the node's space
 * first and derives the texture coordinates from what is left, so the two stay in step.
 */
#include "engine/scene/Sprite.h"

namespace engine {

Ref<Sprite> Sprite::create(Ref<Texture> texture, const Rect& frame) {
    Ref<Sprite> sprite = create(std::move(texture));
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite(Ref<Texture> texture) {
    setAnchor({0.5f, 0.5f});
    setTexture(std::move(texture));
}

void Sprite::setTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    setFrame({0, 0, texture_->size().width, texture_->size().height});
}

void Sprite::setFrame(const Rect& frame) {
    frame_ = frame;
    setContentSize(frame.size());
}

// The node's y runs up and the texture's rows run down. For a frame at y 20 of height 40, node y 0
// is row 60 and y 40 is row 20; flipped, they are rows 20 and 60.
Transform Sprite::toPixels() const {
    return {.a = isFlippedX_ ? -1.0f : 1.0f,
            .d = isFlippedY_ ? 1.0f : -1.0f,
            .tx = isFlippedX_ ? frame_.right() : frame_.x,
            .ty = isFlippedY_ ? frame_.y : frame_.top()};
}

void Sprite::drawLowerPart(const Transform& toTarget, float share) {
    const Transform pixels = toPixels();
    // The box starts at the node's bottom edge, so a share of 0.25 of a frame 40 high keeps the
    // lowest 10.
    Rect box{0, 0, frame_.width, frame_.height * share};
    // Under the usual blending a clear margin changes nothing, and many pictures are half margin.
    if (blend_ == BlendFunc{}) box = box.overlap(pixels.inverse().value_or(Transform{})(texture_->drawnBox()));

    const Size whole = texture_->size();
    if (box.isEmpty() || whole.width == 0) return;
    const Transform toUv = Transform{.a = 1 / whole.width, .d = 1 / whole.height} * pixels;
    const Vec2 topLeft = toUv(Vec2{box.x, box.top()}), bottomRight = toUv(Vec2{box.right(), box.y});
    // In a flipped picture the width or height comes out negative, and that is what mirrors it.
    const Rect uvs{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    Quad quad = Quad::of(toTarget, box, uvs, tint());
    // The gloss fades with the sprite: 1 at opacity 51 gives 0.2.
    quad.gloss = gloss_ * opacity() / 255;
    renderer::draw(*texture_, quad, blend_);
}

}  // namespace engine
