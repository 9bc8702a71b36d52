// Shows an object with a hole in the shape of a mask, so that what lies beneath is seen only through the hole.
// Neither is its child: they stay where their owner put them, and the node draws them into a texture of its own.
#pragma once

#include "engine/Engine.h"

class MaskNode : public engine::Node {
public:
    // Null when either is missing. From now on the mask erases wherever it is drawn.
    static engine::Ref<MaskNode> createMaskForObject(engine::Node* object, engine::Sprite* mask);
    bool initWithObject(engine::Node* object, engine::Sprite* mask);

    // Draws the object, and then the mask, over what the texture holds.
    void mask();

    engine::RenderTexture* getMasked() const { return masked_.get(); }
    void setMasked(engine::RenderTexture* renderTexture) { masked_ = renderTexture; }

private:
    engine::Ref<engine::Sprite> maskSprite_;
    engine::Ref<engine::Node> object_;
    engine::Ref<engine::RenderTexture> masked_;
};
