/*
 * Shows four animal cards and turns a release on one of them into the global AnimalNo, then
 * replaces the scene with the bath or the hair salon. Category decides the pictures, the height of
 * the cards and which game opens. The back arrow answers to the start of a touch, the cards to its
 * end.
 */
#include "care/Bath_LevelScreen.h"

#include "care/BathView.h"
#include "salon/HairSalon.h"

using namespace engine;

namespace {

constexpr float kFirstColumnX = 350;
constexpr float kColumnGap = 30;
constexpr float kRowStep = 310;

}  // namespace

bool Bath_LevelScreen::init() {
    if (!Layer::init()) return false;
    audio::playEffect("Chooss_Animal.mp3");
    addBackdrop(*this, "MainLevel_Background.png");
    addThumbnails();
    backButton_ = Arrow::addBack(*this);
    listenToTouches(*this, {.began = [this](Vec2 point) { onTouchBegan(point); },
                            .ended = [this](Vec2 point) { onTouchEnded(point); }});
    returnToChooserOnBackKey(*this);
    return true;
}

// Column by column. A lower card's ropes pass behind the card above it.
void Bath_LevelScreen::addThumbnails() {
    const float top = Category == kHairSalon ? 780 : 850;
    for (int i = 0; i < std::ssize(thumbnails_); ++i) {
        const std::string picture =
            format(Category == kBath ? "BathLevel_thumb%d.png" : "Hair_salon_thumb%d.png", i + 1);
        // Cards 0 and 1 make the first column, 2 and 3 the second. The second column is measured
        // from card 1, so the cards must be created in index order.
        const float x = i < 2 ? kFirstColumnX : kFirstColumnX + thumbnails_[1]->contentSize().width + kColumnGap;
        thumbnails_[i] = addSprite(*this, picture, {x, i % 2 == 0 ? top : top - kRowStep}, 10 - i);
        thumbnails_[i]->setAnchor({0.5f, 1});
    }
}

void Bath_LevelScreen::onTouchBegan(Vec2 point) {
    if (!isAt(backButton_, point)) return;
    backButton_->runAction(sequence(bounce(), call([this] { GotoBack(); })));
    audio::playEffect("click.mp3");
}

void Bath_LevelScreen::onTouchEnded(Vec2 point) {
    log::debug("%.2f, %.2f", point.x, point.y);
    const auto chosen = std::ranges::find_if(thumbnails_, [&](const Sprite* card) { return isAt(card, point); });
    // The flag stays set, so a second release during the 0.4 second bounce cannot change AnimalNo.
    if (hasChosen_ || chosen == thumbnails_.end()) return;

    hasChosen_ = true;
    audio::playEffect("click.mp3");
    // AnimalNo counts from 1: the card at index 2 gives 3.
    AnimalNo = static_cast<int>(chosen - thumbnails_.begin()) + 1;
    (*chosen)->runAction(sequence(scaleTo(0.2f, 1, 1.15f), scaleTo(0.2f, 1), call([this] { GotoPlay(); })));
}

void Bath_LevelScreen::GotoPlay() {
    director().replaceScene(Category == kBath ? BathView::createScene() : HairSalon::createScene());
}

void Bath_LevelScreen::GotoBack() {
    returnToChooser();
}
