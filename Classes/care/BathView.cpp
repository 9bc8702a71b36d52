/*
 * Builds the bath scene layer by layer and routes the touches to the tools, the stickers, the side
 * buttons and the arrow. A new touch is offered to the stickers first and reaches the tools only
 * if they decline it. Moves go to both, and each acts only on what it holds. The end of a touch
 * empties the hands before any button is tried, while a cancelled touch empties them and presses
 * nothing.
 */
#include "care/BathView.h"

#include "frame/Clouds.h"
#include "frame/Setting_panel.h"
#include "tracing/AnimalCharacter.h"
#include "tracing/Scenery.h"

using namespace engine;

namespace {

// The low cloud drifts off to the left first and the high one to the right, so that they cross.
// Each leg draws its own end point and a time of 16 to 18 seconds.
Clouds wanderingClouds() {
    const auto leg = [](float nearest, float farthest) {
        return Cloud::Leg{.toX = randomBetween(nearest, farthest), .seconds = randomBetween(16, 18)};
    };
    Clouds clouds;
    clouds.low.out = leg(-300, -500);
    clouds.low.back = leg(1300, 1500);
    clouds.high.out = leg(1300, 1500);
    clouds.high.back = leg(-300, -400);
    return clouds;
}

}  // namespace

bool BathView::init() {
    if (!Layer::init()) return false;
    addChild(Setting_panel::create(), 150);
    addScenery();
    addAnimal();
    addSideButtons();
    SetSoap();
    addItemLists();
    addTools();
    coat_.addDustAndDrops();
    addNextArrow();
    scheduleUpdate();
    listenToFingers();
    returnToChooserOnBackKey(*this);
    return true;
}

// The garden of the dress-up lies behind the bathroom.
void BathView::addScenery() {
    addBackdrop(*this, "Bath_Background.png");
    addParticles(*this, "Glitter2.plist", winCenter() + Vec2{0, 850});
    addClouds(*this, wanderingClouds());
    bathroom_ = addBackdrop(*this, facts_.bathroom);
}

void BathView::addAnimal() {
    audio::playEffect(facts_.bathVoice);
    animal_ = addChild(SkeletonNode::create(facts_.coat.animalName));
    place(*animal_, facts_.coat.animal);
    // Added after the animal so that the water covers its feet. Without a pool shallows_ stays
    // null, and code that uses it has to test for that.
    if (!facts_.shallows.empty()) shallows_ = addBackdrop(*this, facts_.shallows);
    putOn(cap_, 0);
    putOn(goggles_, 0);
    Idel();
}

void BathView::Idel() {
    isToolAnimationPlaying_ = false;
    AnimalCharacter::queueIdle(animal_);
}

void BathView::addNextArrow() {
    nextArrow_ = Arrow::addNext(*this, {820, 710});
    // The fourth animal is the last, so it has no way on. A larger AnimalNo is treated alike,
    // since bathAnimal clamps it to the fourth.
    if (AnimalNo >= kBathAnimalCount) nextArrow_->putAway();
}

// A pinch reads the touches themselves, and not only their points.
void BathView::listenToFingers() {
    setTouchListener({
        .began =
            [this](Touch& touch) {
                onTouchBegan(touch);
                return true;
            },
        .moved = [this](Touch& touch) { onTouchMoved(toNodeSpace(touch.location)); },
        .ended = [this](Touch& touch) { onTouchEnded(toNodeSpace(touch.location)); },
        .cancelled = [this](Touch&) { emptyHands(); },
    });
}

void BathView::onTouchBegan(Touch& touch) {
    if (!stickers_.take(touch)) pickTool(toNodeSpace(touch.location));
}

void BathView::onTouchMoved(Vec2 point) {
    moveSticker(point);
    useTool(point);
}

void BathView::onTouchEnded(Vec2 point) {
    // Has to be read before emptyHands puts the tools back. It keeps a tool that is let go over a
    // side button from pressing that button.
    const bool heldTool = currentTool_ != nullptr;
    emptyHands();
    if (isAt(nextArrow_, point)) goToNextAnimal();
    if (!heldTool) pressSideButton(point);
}

void BathView::emptyHands() {
    toolSound_.stop();
    stickers_.endTouch();
    putToolsBack();
}

void BathView::goToNextAnimal() {
    nextArrow_->putAway();
    silenceAndTap();
    // Must come before createScene, because a new BathView picks its facts_ from AnimalNo while it
    // is being constructed.
    ++AnimalNo;
    director().replaceScene(createScene());
}

void BathView::update(float) {
    stickers_.keepCloseButtons();
}
