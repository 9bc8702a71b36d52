/*
 * Gives a touch to the button under it until the finger strays too far up or down; from then on,
 * or at once where there is no button, its moves shift the column. While the finger is held,
 * update() keeps a running speed from those moves, and after the lift it lets the column glide on
 * and brakes it.
 */
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float kPressSlack = 15;  // a small finger wobbles this far without meaning to drag
constexpr float kBraking = 5;      // a flick's speed falls by a factor of e this often a second
constexpr float kSmoothing = 0.4f;

}  // namespace

ScrollView::ScrollView(Size size, float innerHeight) : column_(addChild(make<Node>())) {
    setContentSize(size);
    // At least as tall as the window, or the lower bound in scrollBy() would exceed the upper,
    // which std::clamp does not allow.
    column_->setContentSize({size.width, std::max(innerHeight, size.height)});
    column_->setY(size.height - column_->contentSize().height);
    setTouchListener({
        .began = [this](Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](Touch& touch) { onTouchMoved(touch); },
        .ended = [this](Touch& touch) { onTouchEnded(touch); },
        .cancelled =
            [this](Touch&) {
                isHeld_ = false;
                releaseButton(Button::TouchEvent::Cancelled);
            },
    });
    scheduleUpdate();
}

Button* ScrollView::addButton(const Ref<Button>& button) {
    const Size size = button->contentSize();
    filledHeight_ += size.height;
    button->setPosition(Vec2{0, column_->contentSize().height - filledHeight_} + size.center());
    return column_->addChild(button);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (isHeld_ || !isShownWithItsParents() || !contentBox().contains(toNodeSpace(touch.location))) return false;
    isHeld_ = true;
    speed_ = 0;
    pressed_ = buttonAt(touch.location);
    if (pressed_) pressed_->tell(Button::TouchEvent::Began);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (std::abs(touch.location.y - touch.startLocation.y) > kPressSlack) releaseButton(Button::TouchEvent::Cancelled);
    if (pressed_) return pressed_->tell(Button::TouchEvent::Moved);
    const float dragged = touch.location.y - touch.previousLocation.y;
    draggedThisFrame_ += dragged;
    scrollBy(dragged);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    isHeld_ = false;
    touchEndPosition_ = touch.location;
    releaseButton(pressed_ == buttonAt(touch.location) ? Button::TouchEvent::Ended : Button::TouchEvent::Cancelled);
}

void ScrollView::releaseButton(Button::TouchEvent event) {
    // Cleared before the callback runs, so that the button hears of its release once; the local
    // Ref keeps it alive during the call.
    if (const Ref<Button> button = std::exchange(pressed_, nullptr)) button->tell(event);
}

Button* ScrollView::buttonAt(Vec2 location) const {
    for (const Ref<Node>& child : column_->children()) {
        // The cast holds because addButton() alone fills the column.
        if (child->boundingBox().contains(column_->toNodeSpace(location))) return static_cast<Button*>(child.get());
    }
    return nullptr;
}

void ScrollView::scrollBy(float distance) {
    // With a window of 300 and a column of 800, y runs from -500, which shows the top, to 0, which
    // shows the bottom.
    column_->setY(std::clamp(column_->y() + distance, contentSize().height - column_->contentSize().height, 0.0f));
}

void ScrollView::update(float seconds) {
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (!isHeld_) {
        scrollBy(speed_ * seconds);
        speed_ = std::abs(speed_) > 1 ? speed_ * std::exp(-kBraking * seconds) : 0;
    } else if (seconds > 0) {
        // A steady drag of 500 units a second counts as 200 after one frame and 320 after two. A
        // finger that rests before it lifts brings the speed down the same way, so it does not
        // flick.
        speed_ = std::lerp(speed_, dragged / seconds, kSmoothing);
    }
}

void ScrollView::drawWithChildren(const Transform& toTarget) {
    renderer::pushClip(toTarget(contentBox()));
    Node::drawWithChildren(toTarget);
    renderer::popClip();
}

}  // namespace engine
