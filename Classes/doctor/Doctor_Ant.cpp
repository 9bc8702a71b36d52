/*
 * Runs the treatment of a red eye as a small state machine on state_. Touches carry the dropper
 * from Free through Carried to Parked, or back to Free if it is let go too far from the ring.
 * Releases on the parked dropper then give drops, and the last one needed sets UsedUp, which ends
 * the handling. The close-up shuts after that, and its callback starts the happy reaction.
 */
#include "doctor/Doctor_Ant.h"

#include "doctor/DoctorKit.h"
#include "doctor/Doctor_Elephant.h"
#include "tracing/AccessorySlots.h"

using namespace engine;

namespace {

constexpr Patient kPatient{
    .animal = kAnt, .placement = {{432, 200}, {-0.7f, 0.7f}}, .nextPatient = Doctor_Elephant::createScene};

constexpr Vec2 kEyePlace{312, 254};
constexpr Vec2 kRingPlace{614.75f, 660.54f};
constexpr float kRingReach = 80;
constexpr Vec2 kDropperHome{950, 450};
constexpr Vec2 kDropperParked{614.75f, 680.54f};
constexpr Vec2 kDropPlace{492.53f, 499.31f};
constexpr int kDropsNeeded = 2;
constexpr int kFadePerDrop = 127;  // of the redness's opacity

std::string medicinePicture(int dropsGiven) {
    // Pictures are numbered from 1: no drops given shows Ant_Drug_1.png, and two show
    // Ant_Drug_3.png.
    return format("Ant_Drug_%d.png", dropsGiven + 1);
}

}  // namespace

bool Doctor_Ant::init() {
    if (!Layer::init()) return false;
    frame_.build(*this, kPatient, {[this] { Char_Idel(); }});
    audio::playEffect("Ant_Pain.mp3");
    // addEye() creates the close-up that addDropper() hangs its props in, so it must run first.
    addEye();
    addDropper();
    veil_->runAction(sequence(delay(1.3f), fadeIn(0.3f)));
    closeUp_->openAfter(1.5f, SoundAction::create("Clinic_Ant.mp3", 4.31));
    frame_.listen({.began = [this](Vec2 point) { takeDropper(point); },
                   .moved = [this](Vec2 point) { carryDropper(point); },
                   .ended = [this](Vec2 point) { letGo(point); },
                   .cancelled = [this](Vec2) { putDropperDown(/*parks=*/false); }});
    return true;
}

void Doctor_Ant::addEye() {
    veil_ = addVeil(*this, "bg_black.png");
    closeUp_ = CloseUp::addTo(*this, 5);
    for (const char* picture : {"Ant_Object_1.png", "Ant_Object_2.png", "Ant_Object_4.png"}) {
        addSprite(*closeUp_, picture, kEyePlace);
    }
    redness_ = addSprite(*closeUp_, "Ant_Object_4Redpart.png", kEyePlace);
    addSprite(*closeUp_, "Ant_Object_4Eyeball.png", kEyePlace);
}

void Doctor_Ant::addDropper() {
    ring_ = addHintRing(*closeUp_, kRingPlace);
    dropper_ = addSprite(*closeUp_, "Ant_Droper_1.png", kDropperHome, 3);
    dropper_->setAnchor({0.8f, 0.8f});
    // As a child of the dropper, the medicine travels with it and needs no moving of its own.
    medicine_ = addSprite(*dropper_, medicinePicture(0), dropper_->contentSize().center() + Vec2{-35, -50}, -1);
    drop_ = addDrop(*closeUp_, kDropPlace);
}

void Doctor_Ant::takeDropper(Vec2 point) {
    if (state_ != Dropper::Free || !isAt(dropper_, point)) return;
    audio::playEffect("tap.mp3");
    ring_->setVisible(true);
    state_ = Dropper::Carried;
}

void Doctor_Ant::carryDropper(Vec2 point) {
    if (state_ == Dropper::Carried) dropper_->setPosition(point);
}

// The release that parks the dropper also squeezes it, if the finger is still on it.
void Doctor_Ant::letGo(Vec2 point) {
    // Let go at (660, 700), the dropper is about 60 from the ring and parks; at (700, 660.54) it
    // is about 85 away and goes home. If it is parked already, this call changes nothing and the
    // release counts as a tap.
    putDropperDown(distance(dropper_->position(), kRingPlace) < kRingReach);
    if (state_ == Dropper::Parked && isIdle(dropper_) && isAt(dropper_, point)) giveDrop();
}

void Doctor_Ant::putDropperDown(bool parks) {
    if (state_ != Dropper::Carried) return;
    ring_->setVisible(false);
    dropper_->setPosition(parks ? kDropperParked : kDropperHome);
    state_ = parks ? Dropper::Parked : Dropper::Free;
}

void Doctor_Ant::giveDrop() {
    audio::playEffect("tap.mp3");
    squeezeDropper(*this, *dropper_, "Ant_Droper");
    // Reads dropsGiven_ before it is raised below: the first drop goes from picture 1 to 2, the
    // second from 2 to 3.
    medicine_->runAction(animate({medicinePicture(dropsGiven_), medicinePicture(dropsGiven_ + 1)}, kToolFrameSeconds));
    // The last three steps take no time. They undo the fall, the swelling and the fading, so the
    // same sprite can serve for the next drop.
    drop_->runAction(sequence(swellAndFall(), moveTo(0, kDropPlace), scaleTo(0, 0), fadeIn(0)));
    redness_->runAction(sequence(delay(0.9f), fadeTo(0.8f, redness_->opacity() - kFadePerDrop)));
    if (++dropsGiven_ == kDropsNeeded) finish();
}

void Doctor_Ant::finish() {
    constexpr float kClosingDelay = 2.3f;
    // Set at once, so that the dropper can be neither taken nor squeezed while it leaves.
    state_ = Dropper::UsedUp;
    // The animal behind the close-up loses its red eye now, so it is already healed when the
    // pop-up shuts.
    mHelper::hideSlot(frame_.animal(), AccessorySlots::kRedEye);
    dropper_->runAction(
        sequence(delay(1.7f), moveTo(0.3f, kDropperHome), moveTo(0.2f, {1400, kDropperHome.y}), hide()));
    veil_->runAction(sequence(delay(kClosingDelay), fadeOut(0.2f)));
    closeUp_->closeAfter(kClosingDelay, [this] { Char_Expr(); });
}

void Doctor_Ant::Char_Expr() {
    frame_.cheer({"Tap2", "Tap"}, 1.5f);
    frame_.bringOutArrow(1);
}

void Doctor_Ant::Char_Idel() {
    frame_.settle();
}
