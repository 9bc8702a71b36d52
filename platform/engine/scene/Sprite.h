// A picture, or a frame cut from one, anchored at its middle. Its content size is the frame's.
#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Ref<Sprite> create(std::string_view file) { return make<Sprite>(Texture::load(file)); }
    static Ref<Sprite> create(Ref<Texture> texture) { return make<Sprite>(std::move(texture)); }
    // The frame is in pixels, from the texture's first row.
    static Ref<Sprite> create(Ref<Texture> texture, const Rect& frame);

    explicit Sprite(Ref<Texture> texture);

    // Shows another picture, whole.
    void setTexture(std::string_view file) { setTexture(Texture::load(file)); }
    void setTexture(Ref<Texture> texture);
    const Ref<Texture>& texture() const { return texture_; }
    const std::string& picture() const { return texture_->name(); }

    // Flipping mirrors the picture alone, not the children or the node's space.
    bool isFlippedX() const { return isFlippedX_; }
    void setFlippedX(bool flipped) { isFlippedX_ = flipped; }
    void setFlippedY(bool flipped) { isFlippedY_ = flipped; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    // A tint can only darken. Gloss, 0 to 1, lets the picture's white parts catch the light through it.
    void setGloss(float gloss) { gloss_ = gloss; }

protected:
    void draw(const Transform& toTarget) override { drawLowerPart(toTarget, 1); }
    void drawLowerPart(const Transform& toTarget, float share);

private:
    void setFrame(const Rect& frame);
    Transform toPixels() const;  // from the node's space to the texture's

    Ref<Texture> texture_;
    Rect frame_;
    BlendFunc blend_;
    float gloss_ = 0;
    bool isFlippedX_ = false;
    bool isFlippedY_ = false;
};

}  // namespace engine
