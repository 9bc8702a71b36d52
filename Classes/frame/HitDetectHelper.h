// Tells a sprite's drawn pixels from its transparent surroundings, which its box cannot: the sprite is drawn alone
// into a texture of one pixel, and that pixel is read back.
#pragma once

#include <array>

#include "engine/scene/RenderTexture.h"

class HitDetectHelper {
public:
    HitDetectHelper() = delete;

    // The point is in the sprite's own space. Its scale still applies, and a hidden sprite is never hit.
    static bool hitTest(engine::Sprite* sprite, const engine::Vec2& point);

    // Reads one pixel of the render target when its turn to be drawn comes.
    class HitDetectHelperNode : public engine::Node {
    public:
        static engine::Ref<HitDetectHelperNode> create(engine::Vec2 pixelPoint);

        void reset();
        std::uint8_t getPixelValue(unsigned index) const;  // red, green, blue, alpha
        bool getPixelRead() const { return pixelRead_; }
        void setPixelRead(bool read) { pixelRead_ = read; }
        engine::Vec2 getPixelPoint() const { return pixelPoint_; }
        void setPixelPoint(engine::Vec2 point) { pixelPoint_ = point; }

    private:
        void draw(const engine::Transform& toTarget) override;
        void readPixel();

        std::array<std::uint8_t, 4> pixel_{};
        bool pixelRead_ = false;
        engine::Vec2 pixelPoint_;
    };

private:
    static void drawAlone(engine::Sprite& sprite, engine::Vec2 pointOnOrigin);
    static void releaseTarget();

    static engine::Ref<engine::RenderTexture> _sharedRenderTexture;
    static engine::Ref<HitDetectHelperNode> _helperNode;
};
