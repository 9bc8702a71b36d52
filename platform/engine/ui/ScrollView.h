// A clipped window, placed by its bottom left corner, onto a taller column of buttons.
// A finger drags the column and may flick it; one that stays put presses a button.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// Takes its picture's size, and its touches from the scroll view that holds it.
class Button : public Sprite {
public:
    enum class TouchEvent { Began, Moved, Ended, Cancelled };
    using Callback = std::function<void(Button&, TouchEvent)>;

    static Ref<Button> create(std::string_view picture, Callback callback) {
        return make<Button>(picture, std::move(callback));
    }
    Button(std::string_view picture, Callback callback)
        : Sprite(Texture::load(picture)), callback_(std::move(callback)) {}

    void tell(TouchEvent event) { callback_(*this, event); }

private:
    Callback callback_;
};

class ScrollView : public Node {
public:
    static Ref<ScrollView> create(Size size, float innerHeight) { return make<ScrollView>(size, innerHeight); }
    ScrollView(Size size, float innerHeight);

    // Below the buttons added before, from the top, against the left edge.
    Button* addButton(const Ref<Button>& button);

    // Where the last finger was lifted, in the world.
    Vec2 touchEndPosition() const { return touchEndPosition_; }

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void releaseButton(Button::TouchEvent event);
    Button* buttonAt(Vec2 location) const;
    void scrollBy(float distance);

    void update(float seconds) override;
    void drawWithChildren(const Transform& toTarget) override;

    Node* column_ = nullptr;
    float filledHeight_ = 0;
    Ref<Button> pressed_;
    bool isHeld_ = false;
    float draggedThisFrame_ = 0;
    float speed_ = 0;  // units a second
    Vec2 touchEndPosition_;
};

}  // namespace engine
