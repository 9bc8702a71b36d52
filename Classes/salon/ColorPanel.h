// The salon's pop-up with twenty hair colours. It has no close button: it stays until a colour is picked.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class ColorPanel : public engine::Layer {
public:
    struct Swatch {
        engine::Sprite* sprite = nullptr;
        engine::Color color;
    };

    ColorPanel();

    void open();
    void close();
    // Open, and no longer growing.
    bool isSettledOpen() const { return isOpen_ && !hasRunningActions(); }
    // Null where there is none.
    const Swatch* swatchAt(engine::Vec2 worldPoint) const;

private:
    void addSwatch(engine::Color color);

    std::vector<Swatch> swatches_;
    bool isOpen_ = false;  // from when it starts to open until it starts to close
};
