/*
 * Lays the pages in a row and slides the whole layer to bring one into place. A drag shifts the
 * layer from the present page's position, and lifting or losing the finger settles it through
 * moveToPage. Page 1 stands at x 0, and each further page moves the layer one page width to the
 * left.
 */
#include "frame/ScrollLayer.h"

#include "frame/SceneKit.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kSwipesToAPage = 7;  // a swipe turns the page when it is longer than a seventh of one

}  // namespace

Ref<ScrollLayer> ScrollLayer::create(std::span<const Ref<Node>> pages, int pageOffset, float firstPageX, float pageY) {
    Ref<ScrollLayer> pager = createLayer<ScrollLayer>();
    // Each new pager starts at page 1, so a caller that wants another must set it after create.
    currentScreen = 1;
    pager->pageWidth_ = static_cast<int>(winSize().width) - pageOffset;
    pager->pageCount_ = static_cast<int>(pages.size());
    for (int i = 0; i < pager->pageCount_; ++i) {
        pages[i]->setAnchor({0.5f, 0.5f});
        pages[i]->setPosition({static_cast<float>(pager->pageWidth_ * i) + firstPageX, pageY});
        pager->addChild(pages[i], pager->pageCount_ - i);
    }

    // Points stay in screen space: the layer moves with the finger, so its own space would hide
    // the travel. The plain pointer keeps the layer from owning itself through its listener.
    const auto whenUnlocked = [self = pager.get()](void (ScrollLayer::*handler)(Vec2)) {
        return [self, handler](Touch& touch) {
            if (isScrollViewTouch) (self->*handler)(touch.location);
            return true;
        };
    };
    pager->setTouchListener({.began = whenUnlocked(&ScrollLayer::onTouchBegan),
                             .moved = whenUnlocked(&ScrollLayer::onTouchMoved),
                             .ended = whenUnlocked(&ScrollLayer::onTouchEnded),
                             .cancelled = [self = pager.get()](Touch&) { self->settle(); },
                             .swallows = false});
    return pager;
}

void ScrollLayer::moveToPage(int page, float delaySeconds, float seconds) {
    runAction(sequence(delay(delaySeconds), moveTo(seconds, positionFor(page))));
    currentScreen = page;
}

void ScrollLayer::setToPage(int page) {
    runAction(easeBackOut(moveTo(0, positionFor(page))));
    currentScreen = page;
}

void ScrollLayer::onTouchBegan(Vec2 point) {
    startX_ = static_cast<int>(point.x);
    lastPoint_ = point;
}

void ScrollLayer::onTouchMoved(Vec2 point) {
    // At either end, moves outward are dropped without updating lastPoint_, so the layer stays at
    // its furthest inward pull until the finger lifts.
    if (currentScreen == pageCount_ && point.x < lastPoint_.x) return;
    if (currentScreen == 1 && point.x > lastPoint_.x) return;
    lastPoint_ = point;
    setPosition(positionFor(currentScreen) + Vec2{point.x - static_cast<float>(startX_), 0});
}

void ScrollLayer::onTouchEnded(Vec2 point) {
    const int travel = static_cast<int>(point.x) - startX_;
    // With a window 1024 wide and an offset of 430, a page is 594 and the threshold 84: a travel
    // of -85 turns the page, -84 does not.
    const int threshold = pageWidth_ / kSwipesToAPage;
    if (travel < -threshold && currentScreen < pageCount_) {
        ++currentScreen;
    } else if (travel > threshold && currentScreen > 1) {
        --currentScreen;
    }
    settle();
}

void ScrollLayer::settle() {
    // The cancelled callback arrives without the lock test of the others, so it is made here.
    if (isScrollViewTouch) moveToPage(currentScreen, 0, kSlideSeconds);
}
