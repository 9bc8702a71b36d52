// The bath's four tools: picking one, dragging it over the animal, and putting it back.

#include "care/BathView.h"
#include "frame/HitDetectHelper.h"

using namespace engine;

namespace {

constexpr Vec2 kParked{-500, -500};
constexpr Vec2 kFirstIconPlace{80, 540};
constexpr float kIconGap = 10;
constexpr float kIconsAwayX = -300;
constexpr Vec2 kShowerRise{0, 160};
constexpr Vec2 kWaterFall{0, -125};  // from the finger to where the water lands
constexpr int kBehind = -1;

Vec2 showerHook() {
    return {winCenter().x, winSize().height};
}

}  // namespace

void BathView::SetSoap() {
    coat_.addBubbleMarkers(animal_);
}

void BathView::addTools() {
    Vec2 iconPlace = kFirstIconPlace;
    const auto addWithIcon = [&](Tool& tool, std::string_view picture) {
        tool.icon = addSprite(*this, tool.iconPicture, iconPlace);
        tool.sprite = addSprite(*this, picture, kParked, 8);
        iconPlace.y -= tool.icon->contentSize().height + kIconGap;
    };
    addWithIcon(soap_, "Bath_Use_Soap.png");
    addWithIcon(towel_, "Bath_Use_Towel.png");
    addWithIcon(dryer_, "Bath_Use_dryer.png");
    dryer_.sprite->setAnchor({0.2f, 0.9f});
    addParticles(*dryer_.sprite, "Dressup_drier.plist", {15, dryer_.sprite->contentSize().height - 40}, kBehind);

    shower_.sprite = addSprite(*this, "Bath_Use_Shower.png", showerHook(), 5);
    shower_.sprite->setAnchor({0.5f, 0.15f});
    showerSpray_ =
        addParticles(*shower_.sprite, "shower2.plist", {shower_.sprite->contentSize().width / 2 + 5, 25}, kBehind);
    showerSpray_->setVisible(false);

    // Behind the garden rather than hidden, because a hidden sprite is never hit.
    bodyMask_ = addSprite(*this, facts_.mask.picture, facts_.mask.position, kBehind);
}

void BathView::setToolsAtHand(bool atHand) {
    shower_.sprite->setPosition(atHand ? showerHook() : showerHook() + kShowerRise);
    for (const Tool* tool : {&soap_, &towel_, &dryer_}) tool->icon->setX(atHand ? kFirstIconPlace.x : kIconsAwayX);
}

void BathView::pickTool(Vec2 point) {
    for (Tool* tool : {&soap_, &towel_, &dryer_, &shower_}) {
        if (!isAt(tool->icon ? tool->icon : tool->sprite, point)) continue;
        audio::playEffect("click.mp3");
        toolSound_.stop();  // of a tool that another finger holds
        currentTool_ = tool;
        if (tool->icon) {
            tool->sprite->setPosition(tool->icon->position());
            tool->icon->setTexture("Bath_EmptyButton.png");
        } else {
            showerSpray_->setVisible(true);
        }
        if (tool == &dryer_ || tool == &shower_) toolSound_.start(currentTool_->sound);
        return;
    }
}

void BathView::useTool(Vec2 point) {
    if (!currentTool_) return;
    currentTool_->sprite->setPosition(point);
    if (currentTool_ == &soap_) {
        if (rubBody(point)) coat_.beginWash();
        coat_.lather(contactAround(point));
    } else if (currentTool_ == &towel_) {
        rubBody(point);
        coat_.dry(contactAround(point));
    } else if (currentTool_ == &shower_) {
        startToolAnimation();
        coat_.shower(contactAround(point + kWaterFall));
    } else if (point.x > winCenter().x) {
        startToolAnimation();
    }
}

// The soap and the towel are felt and heard only on the body. Returns whether the point lies on it.
bool BathView::rubBody(Vec2 point) {
    if (!HitDetectHelper::hitTest(bodyMask_, bodyMask_->toNodeSpace(toWorldSpace(point)))) {
        toolSound_.stop();
        return false;
    }
    startToolAnimation();
    toolSound_.start(currentTool_->sound);
    return true;
}

// Every tool works on a box of the soap's size.
Rect BathView::contactAround(Vec2 point) const {
    return Rect::around(point, soap_.sprite->contentSize());
}

// All of them, since a second finger may have taken one tool while another was out.
void BathView::putToolsBack() {
    if (!std::exchange(currentTool_, nullptr)) return;
    shower_.sprite->setPosition(showerHook());
    showerSpray_->setVisible(false);
    for (const Tool* tool : {&soap_, &towel_, &dryer_}) {
        tool->sprite->setPosition(kParked);
        tool->icon->setTexture(tool->iconPicture);
    }
    if (isToolAnimationPlaying_) Idel();
}

void BathView::startToolAnimation() {
    if (std::exchange(isToolAnimationPlaying_, true)) return;
    unschedule(kIdleTimer);
    animal_->clearTracks();
    animal_->addAnimation(0, currentTool_->animation, /*loop=*/true);
}
