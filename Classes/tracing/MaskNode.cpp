/*
 * Draws an object and then its mask into a texture the size of the window, and shows that texture
 * as its child.
 */
#include "tracing/MaskNode.h"

using namespace engine;

Ref<MaskNode> MaskNode::createMaskForObject(Node* object, Sprite* mask) {
    Ref<MaskNode> node = make<MaskNode>();
    return node->initWithObject(object, mask) ? node : nullptr;
}

bool MaskNode::initWithObject(Node* object, Sprite* mask) {
    if (!object) log::warn("Invalid sprite for object");
    if (!mask) log::warn("Invalid sprite for mask");
    if (!object || !mask) return false;

    object_ = object;
    maskSprite_ = mask;
    // The mask adds no colour and scales what is already there by one minus its alpha: alpha 1
    // leaves nothing, 0.25 leaves three quarters.
    maskSprite_->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});

    const Size window = director().winSize();
    masked_ = RenderTexture::create(window);
    masked_->sprite().setBlendFunc({BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha});
    masked_->setPosition(window.center());
    addChild(masked_);
    return true;
}

void MaskNode::mask() {
    masked_->begin();
    object_->visit();
    maskSprite_->visit();
    masked_->end();
}
