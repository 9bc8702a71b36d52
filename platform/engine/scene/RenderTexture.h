// A picture to draw into: between `begin` and `end`, whatever is visited lands in it, one pixel to a unit.
// It starts transparent and shows itself, upright, centred on its position.
// Its rows run from the bottom up, so another sprite made from its texture must be flipped.
#pragma once

#include <filesystem>

#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    static Ref<RenderTexture> create(Size size) { return make<RenderTexture>(size); }
    explicit RenderTexture(Size size);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(Color color = kTransparent);
    void end();  // flushes the renderer
    void clear(Color color = kTransparent);

    Sprite& sprite() const { return *sprite_; }
    const Ref<Texture>& texture() const { return sprite_->texture(); }

    Bitmap readPixels();
    // As PNG. A failure is logged.
    bool saveToFile(const std::filesystem::path& file);

private:
    RenderTarget target_;
    Sprite* sprite_ = nullptr;
};

}  // namespace engine
