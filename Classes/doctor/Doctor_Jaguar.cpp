/*
 * Lets the child cut ten leaves off the jaguar with scissors that follow the finger. Each leaf
 * exists twice, as a slot of the animal's skeleton and as a hidden sprite, and cutting swaps the
 * first for the second, which then falls. Moves do the work: moveScissors looks for a leaf near
 * the blades, cuts it and drops it from leaves_. The empty list ends the game through finish and
 * also stops the scissors from being taken again.
 */
#include "doctor/Doctor_Jaguar.h"

#include "doctor/DoctorKit.h"
#include "doctor/Douctor_Quail.h"

using namespace engine;

namespace {

constexpr Patient kPatient{
    .animal = kJaguar, .placement = {{412, 80}, {0.9f, 0.9f}}, .nextPatient = Douctor_Quail::createScene};

constexpr Vec2 kLeafPlaces[] = {
    {660.76f, 192.38f}, {337.79f, 180.4f},  {553.43f, 401.54f}, {679.72f, 363.6f},  {650.77f, 268.76f},
    {382.21f, 300.2f},  {444.11f, 419.51f}, {400.19f, 341.14f}, {625.81f, 440.47f}, {379.72f, 245.79f},
};

constexpr Vec2 kScissorsHome{930, 320};
constexpr float kRestingAngle = 90;
constexpr float kOffstageX = 1200;
constexpr Vec2 kBlades{-70, 15};  // from the finger
// Measured from the blades, not the finger: a finger at (730.76, 177.38) has the blades exactly on
// the first leaf at (660.76, 192.38).
constexpr float kBladesReach = 50;
constexpr const char* kOpenScissors = "Doctor_scissors_2.png";
constexpr const char* kShutScissors = "Doctor_scissors_1.png";
constexpr int kFrontZ = 5;

}  // namespace

bool Doctor_Jaguar::init() {
    if (!Layer::init()) return false;
    frame_.build(*this, kPatient, {[this] { Char_Expr(); }});
    addLeaves();
    addScissors();
    runAction(sequence(SoundAction::create("Pain_Jaguar.mp3", 1.5), SoundAction::create("Clinic_ Jaguar.mp3", 1.5)));
    frame_.listen({.began = [this](Vec2 point) { takeScissors(point); },
                   .moved = [this](Vec2 point) { moveScissors(point); },
                   .ended = [this](Vec2) { putScissorsBack(); },
                   .cancelled = [this](Vec2) { putScissorsBack(); }});
    return true;
}

void Doctor_Jaguar::addLeaves() {
    for (int number = 1; const Vec2 place : kLeafPlaces) {
        // One number, counted from 1, ties together the slot, the picture and the place in
        // kLeafPlaces, so the places must stay in the order of the slots.
        leaves_.push_back({format("Leaf_%d", number), addHidden(*this, format("Doctor_Leaf_%d.png", number), place)});
        ++number;
    }
}

void Doctor_Jaguar::addScissors() {
    scissors_ = addSprite(*this, kOpenScissors, {kOffstageX, kScissorsHome.y}, kFrontZ);
    scissors_->setRotation(kRestingAngle);
    scissors_->runAction(sequence(delay(0.2f), moveTo(0.8f, kScissorsHome)));
}

// Scissors caught on their way out would come back to lie beside the healed jaguar.
void Doctor_Jaguar::takeScissors(Vec2 point) {
    if (leaves_.empty() || !isAt(scissors_, point)) return;
    audio::playEffect("click.mp3");
    scissors_->setRotation(0);
    isHoldingScissors_ = true;
}

void Doctor_Jaguar::moveScissors(Vec2 point) {
    if (!isHoldingScissors_) return;
    scissors_->setPosition(point);
    const auto leaf = std::ranges::find_if(leaves_, [point](const Leaf& each) {
        return distance(each.loose->position(), point + kBlades) < kBladesReach;
    });
    // While an action such as the last snip still runs on the scissors, nothing is cut; the leaf
    // stays in the list for a later move.
    if (leaf == leaves_.end() || !isIdle(scissors_)) return;
    cut(*leaf);
    // Erasing comes after cut, which still reads the leaf through a reference into this vector.
    leaves_.erase(leaf);
    if (leaves_.empty()) finish();
}

void Doctor_Jaguar::putScissorsBack() {
    // Does nothing unless the scissors are held. finish clears the flag first, so lifting the
    // finger after the last cut doesn't pull the departing scissors home.
    if (!std::exchange(isHoldingScissors_, false)) return;
    scissors_->setPosition(kScissorsHome);
    scissors_->setRotation(kRestingAngle);
}

void Doctor_Jaguar::cut(const Leaf& leaf) {
    audio::playEffect("Tavrelo_scissorcut.mp3");
    scissors_->runAction(animate({kOpenScissors, kShutScissors, kOpenScissors}, kToolFrameSeconds));
    mHelper::hideSlot(frame_.animal(), leaf.slot);
    leaf.loose->setVisible(true);
    leaf.loose->setZOrder(kFrontZ);
    leaf.loose->runAction(sequence(delay(0.2f), moveTo(0.8f, {leaf.loose->x(), -200})));
}

void Doctor_Jaguar::finish() {
    sparkle(*this, winCenter(), 10);
    isHoldingScissors_ = false;
    scissors_->runAction(sequence(delay(0.6f), glide(0.5f, *scissors_, kOffstageX)));
    frame_.cheer({"Tap2", "Tap"}, 2);
}

void Doctor_Jaguar::Char_Expr() {
    frame_.settle();
    frame_.arrow()->pulse();
}
