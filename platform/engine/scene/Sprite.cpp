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

void Sprite::drawLowerPart(const Transform& toTarget, float share) {
    const Size whole = texture_->size();
    if (frame_.isEmpty() || whole.width == 0) return;

    Rect uvs{frame_.x / whole.width, frame_.y / whole.height, frame_.width / whole.width, frame_.height / whole.height};
    if (isFlippedX_) uvs = {uvs.right(), uvs.y, -uvs.width, uvs.height};
    if (isFlippedY_) uvs = {uvs.x, uvs.top(), uvs.width, -uvs.height};
    uvs = {uvs.x, uvs.y + uvs.height * (1 - share), uvs.width, uvs.height * share};
    renderer::draw(*texture_, Quad::of(toTarget, {0, 0, frame_.width, frame_.height * share}, uvs, tint()), blend_);
}

}  // namespace engine
