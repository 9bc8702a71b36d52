// A layer of picture items, standing at the middle of the screen. An item is chosen when a finger that
// came down on an item lifts over it; the menu follows one finger at a time.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem&)>;

    static Ref<MenuItem> create(std::string_view picture, Callback callback) {
        return make<MenuItem>(picture, std::move(callback));
    }
    MenuItem(std::string_view picture, Callback callback)
        : Sprite(Texture::load(picture)), callback_(std::move(callback)) {}

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    void activate() { callback_(*this); }

private:
    Callback callback_;
    bool isEnabled_ = true;
};

// Its items are its children. Where they overlap, the first one counts.
class Menu : public Layer {
public:
    static Ref<Menu> create() { return make<Menu>(); }
    Menu();

private:
    MenuItem* itemAt(Vec2 location) const;

    bool isTracking_ = false;
};

}  // namespace engine
