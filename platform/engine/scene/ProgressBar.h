// A picture of which only the lower part shows, like the level in a bottle.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressBar : public Sprite {
public:
    static Ref<ProgressBar> create(std::string_view file) { return make<ProgressBar>(Texture::load(file)); }
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

private:
    void draw(const Transform& toTarget) override { drawLowerPart(toTarget, percentage_ / 100); }

    float percentage_ = 100;
};

}  // namespace engine
