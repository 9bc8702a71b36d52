/*
 * Keeps a stack of stickers and the touches of the gesture that holds one. take() starts or joins
 * a gesture on grabbed_, and endTouch() ends it. last_ outlives the gesture and decides whose
 * close button shows, but a change made by either method appears only at the next
 * keepCloseButtons().
 */
#include "care/Stickers.h"

using namespace engine;

void Stickers::add(int number, Vec2 place) {
    Sprite* picture = addSprite(scene_, format("Use_Stickers_%d.png", number), place);
    picture->setScale(0.7f);
    const Size size = picture->contentSize();
    stickers_.push_back({picture, addSprite(*picture, "close-button.png", {size.width + 20, size.height})});
    grab(picture);
    keepCloseButtons();
}

void Stickers::removeAll() {
    // Letting go first makes endTouch() clear last_ too, so no pointer to a removed picture stays
    // behind.
    letGo();
    endTouch();
    for (const Sticker& sticker : std::exchange(stickers_, {})) sticker.picture->removeFromParent();
    topZ_ = 1;
}

bool Stickers::take(Touch& touch) {
    if (!grabbed_) {
        // The button is tried before the pictures, so a tap on it never grabs a sticker lying
        // there. Closing adds no touch to touches_.
        if (closeAt(touch.location)) return true;
        if (!grabAt(scene_.toNodeSpace(touch.location))) return false;
    }
    touches_.emplace_back(&touch);
    return true;
}

bool Stickers::closeAt(Vec2 point) {
    const auto closed = std::ranges::find_if(stickers_, [&](const Sticker& sticker) {
        return sticker.closeButton->isVisible() && isAt(sticker.closeButton, sticker.picture->toNodeSpace(point));
    });
    if (closed == stickers_.end()) return false;

    audio::playEffect("click.mp3");
    last_ = nullptr;
    closed->picture->removeFromParent();
    stickers_.erase(closed);
    return true;
}

bool Stickers::grabAt(Vec2 point) {
    Sprite* topmost = nullptr;
    for (const auto& [picture, closeButton] : stickers_) {
        if (isAt(picture, point) && (!topmost || picture->zOrder() > topmost->zOrder())) topmost = picture;
    }
    if (!topmost) return false;

    audio::playEffect("click.mp3");
    grab(topmost);
    return true;
}

void Stickers::grab(Sprite* sticker) {
    sticker->setZOrder(++topZ_);
    grabbed_ = last_ = sticker;
}

void Stickers::endTouch() {
    if (!grabbed_) last_ = nullptr;
    letGo();
    touches_.clear();
    previousAngle_.reset();
}

float Stickers::turnTo(float angle) {
    // The first call of a gesture has no earlier angle and gives 0. Angles of 30 and then 42 give
    // 0 and 12.
    return angle - std::exchange(previousAngle_, angle).value_or(angle);
}

// A close button keeps its size on the screen, however its sticker is pinched.
void Stickers::keepCloseButtons() {
    for (const auto& [picture, closeButton] : stickers_) {
        closeButton->setScale(1 / picture->scaleX());
        closeButton->setVisible(picture == last_);
    }
}
