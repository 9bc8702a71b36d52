// The chooser's pager: pages side by side that follow the finger and settle on a whole page.
// The present page is the game-wide currentScreen, and touches count only while isScrollViewTouch is set.
#pragma once

#include <span>

#include "engine/scene/Scene.h"

class ScrollLayer : public engine::Layer {
public:
    // Pages stand the window's width less `pageOffset` apart, the first at (firstPageX, pageY).
    static engine::Ref<ScrollLayer> create(std::span<const engine::Ref<engine::Node>> pages, int pageOffset,
                                           float firstPageX, float pageY);

    // Both make it the present page at once.
    void moveToPage(int page, float delaySeconds, float seconds);
    void setToPage(int page);

private:
    void onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);
    void settle();
    engine::Vec2 positionFor(int page) const { return {static_cast<float>((1 - page) * pageWidth_), 0}; }

    int pageWidth_ = 0;
    int pageCount_ = 0;
    int startX_ = 0;
    engine::Vec2 lastPoint_;
};
