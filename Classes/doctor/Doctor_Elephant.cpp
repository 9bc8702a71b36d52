/*
 * Lets the child wear down two patches by moving a dryer over them, inside a close-up that opens
 * once the elephant has complained. The touch handlers pass control from takeDryer to moveDryer,
 * which calls blowAt, and blowAt hands at most one patch per move to wearAway. A patch's opacity
 * is the only record of progress. When both patches are at zero the close-up closes, and its
 * callback, Happy, starts the cheer.
 */
#include "doctor/Doctor_Elephant.h"

#include "doctor/DoctorKit.h"
#include "doctor/Doctor_Duck.h"
#include "frame/HitDetectHelper.h"

using namespace engine;

namespace {

const Patient kPatient{.animal = kElephant,
                       .placement = {{344.28f, 151.38f}, {-0.86f, 0.86f}},
                       .flyOutZ = 150,
                       .clouds = Clouds::crossingIn(15),
                       .nextPatient = Doctor_Duck::createScene};

constexpr float kComplaintSeconds = 1.94f;
constexpr Vec2 kPatchPlaces[] = {{722.65f, 408.96f}, {322.81f, 409.46f}};
constexpr Vec2 kNozzle{-65, 60};  // from the finger
constexpr float kLowestDryerY = 170;

// A patch's opacity is its wear.
constexpr int kWearPerMove = 2;
// A patch that starts at opacity 255 and loses 2 per move stands at 49 on the 103rd move and then
// vanishes at once.
constexpr int kWornThrough = 49;

bool isGone(const Sprite* patch) {
    return patch->opacity() == 0;
}

}  // namespace

bool Doctor_Elephant::init() {
    if (!Layer::init()) return false;
    frame_.build(*this, kPatient, {[this] { Char_Expr(); }});
    AnimalCharacter::hideAccessories(frame_.animal(), kElephant);
    addSkin();
    runAction(SoundAction::create("elephant_Paina.mp3", kComplaintSeconds));
    closeUp_->openAfter(kComplaintSeconds, SoundAction::create("Clinic_Elephant.mp3", 2.72));
    frame_.listen({.began = [this](Vec2 point) { takeDryer(point); },
                   .moved = [this](Vec2 point) { moveDryer(point); },
                   .ended = [this](Vec2) { putDryerDown(); },
                   .cancelled = [this](Vec2) { putDryerDown(); }});
    return true;
}

void Doctor_Elephant::addSkin() {
    closeUp_ = CloseUp::addTo(*this, 5);
    addBackdrop(*closeUp_, "bg_black.png");
    addBackdrop(*closeUp_, "ELefent_Game2.png");
    for (int number = 1; const Vec2 place : kPatchPlaces) {
        patches_.push_back(addSprite(*closeUp_, format("ELefent_Game_Dust_%d.png", number++), place));
    }
    dryer_ = addSprite(*closeUp_, "Elephant_lazer.png", {winCenter().x, 180});
    dryer_->setAnchor({0.3f, 0.9f});
}

// The dryer's box covers most of the screen, the elephant included, so it answers only while it is seen.
void Doctor_Elephant::takeDryer(Vec2 point) {
    if (!closeUp_->isOpen() || !isAt(dryer_, point)) return;
    isHoldingDryer_ = true;
    blowing_.start("Tavrelo_hair dryer.mp3");
}

void Doctor_Elephant::moveDryer(Vec2 point) {
    if (!isHoldingDryer_) return;
    // At a finger height of 170 or less the dryer keeps its y and follows only sideways, while the
    // air is still aimed from the finger's real point.
    dryer_->setPosition(withinReach({point.x, point.y > kLowestDryerY ? point.y : dryer_->y()}));
    blowAt(point + kNozzle);
}

void Doctor_Elephant::putDryerDown() {
    isHoldingDryer_ = false;
    blowing_.stop();
}

void Doctor_Elephant::blowAt(Vec2 point) {
    for (int number = static_cast<int>(patches_.size()); number > 0; --number) {
        Sprite* patch = patches_[number - 1];
        // Patches already gone are passed over, so they can't use up a move meant for the other
        // one.
        if (isGone(patch) || !HitDetectHelper::hitTest(patch, patch->toNodeSpace(point))) continue;
        wearAway(*patch);
        log::debug("Dust %d", number);
        return;
    }
}

void Doctor_Elephant::wearAway(Sprite& patch) {
    patch.setOpacity(patch.opacity() - kWearPerMove);
    // A live patch stands at 50 or more, so the subtraction can't take it below 48.
    if (patch.opacity() > kWornThrough) return;
    patch.setOpacity(0);
    log::debug("Count");
    // blowAt passes in only patches that still show, so this test succeeds once and the close-up
    // is told to close once.
    if (!std::ranges::all_of(patches_, isGone)) return;
    blowing_.stop();
    closeUp_->closeAfter(0.5f, [this] { Happy(); });
}

void Doctor_Elephant::Happy() {
    frame_.cheer({"Tap2", "Tap"}, 3.17f);
}

void Doctor_Elephant::Char_Expr() {
    frame_.settle();
    frame_.arrow()->runAction(sequence(delay(0.1f), scaleTo(0.3f, 1)));
}
