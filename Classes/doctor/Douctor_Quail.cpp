/*
 * Leads the child through two stages that share the touch handlers and held_, the tool now in
 * hand. While shards_ has entries only the tweezers can be taken, and each shard that tip_ touches
 * is pulled and erased. Putting the tweezers down with none left calls ToolDone, which swaps them
 * for the ice bag. Rubbing then wears down spots_, and the rub that clears the last one calls
 * finish, whose cheer ends in Idel, where the arrow comes out.
 */
#include "doctor/Douctor_Quail.h"

#include "doctor/DoctorKit.h"
#include "doctor/Doctor_Monkey.h"

using namespace engine;

namespace {

// The empty ailing keeps PatientFrame::build from looping a pain animation, so init queues the
// idle one itself.
constexpr Patient kPatient{.animal = kQuail,
                           .placement = {{512, 115}, {0.83f, 0.83f}},
                           .ailing = "",
                           .flyOutZ = 150,
                           .nameSeconds = 0.85f,
                           .nextPatient = Doctor_Monkey::createScene};

constexpr Vec2 kShardPlaces[] = {{464.08f, 473.85f}, {370.23f, 488.83f}, {525.98f, 535.75f}, {586.88f, 620.61f}};
constexpr Vec2 kSpotPlaces[] = {{558.43f, 342.07f}, {456.09f, 287.66f}};

constexpr Vec2 kTweezersHome{950, 315.61f};
constexpr Vec2 kTweezersAnchor{1, 0.2f};
// A finger at (700, 300) puts the tip at (540, 460), up and to the left of it.
constexpr Vec2 kTweezersTip{-160, 160};  // from the finger
constexpr Vec2 kIceBagOffstage{1300, 315.61f};
constexpr Vec2 kIceBagHome{791.54f, 315.61f};
constexpr float kGlideSeconds = 0.3f;

}  // namespace

bool Douctor_Quail::init() {
    if (!Layer::init()) return false;
    frame_.build(*this, kPatient, {[this] { Idel(); }});
    AnimalCharacter::queueIdle(frame_.animal());
    runAction(sequence(SoundAction::create("Pain_Quail.mp3", 2.3), SoundAction::create("Clinic_Quail.mp3", 3.63)));
    addInjuries();
    addTools();
    // A cancelled touch must put the tool down too: after the last shard the tweezers cannot be
    // taken again, so only this path can still bring in the ice bag.
    frame_.listen({.began = [this](Vec2 point) { takeTool(point); },
                   .moved = [this](Vec2 point) { moveTool(point); },
                   .ended = [this](Vec2) { putToolDown(); },
                   .cancelled = [this](Vec2) { putToolDown(); }});
    return true;
}

void Douctor_Quail::addInjuries() {
    mask_ = addHidden(*this, "Doctor_Level_quailobject.png", {467, 400});
    // The negative x scale mirrors the picture. It is hidden and serves only as the area in which
    // coolSpots plays the rubbing sound.
    mask_->setScale(-1.7f, 1.7f);
    for (int number = 1; const Vec2 place : kShardPlaces) {
        Sprite* loose = addHidden(*this, format("Q_Docter_Object_%d.png", number), place, 3);
        // The number goes up here, after the picture's name has used it, so Q_Docter_Object_1.png
        // belongs to the slot Glass_1.
        shards_.push_back({format("Glass_%d", number++), loose});
    }
    for (int number = 1; const Vec2 place : kSpotPlaces) {
        spots_.emplace_back(frame_.animal(), format("Blood_%d", number++), "Q_Docter_injary.png", place);
    }
}

void Douctor_Quail::addTools() {
    iceBag_ = addSprite(*this, "Q_ice_bag.png", kIceBagOffstage, 15);
    tip_ = addHidden(*this, "Coonect_Dot_1.png", kTweezersHome);
    tip_->setAnchor(kTweezersAnchor);
    tweezers_ = addSprite(*this, "Q_plucker_1.png", kTweezersHome, 10);
    tweezers_->setAnchor(kTweezersAnchor);
}

// A tool whose work is done is on its way out, and caught there it would come back onto the screen.
void Douctor_Quail::takeTool(Vec2 point) {
    Sprite* tool = nullptr;
    if (!shards_.empty() && isAt(tweezers_, point)) {
        tool = tweezers_;
    } else if (!isHealed() && isAt(iceBag_, point)) {
        tool = iceBag_;
    }
    if (!tool) return;
    audio::playEffect("click.mp3");
    held_ = tool;
}

void Douctor_Quail::moveTool(Vec2 point) {
    if (!held_) return;
    held_->setPosition(point);
    if (held_ == tweezers_) {
        tip_->setPosition(point + kTweezersTip);
        pullShard();
    } else {
        coolSpots();
    }
}

void Douctor_Quail::putToolDown() {
    // held_ is emptied first and the old value decides what follows, so a lift with no tool in
    // hand moves nothing.
    const Sprite* tool = std::exchange(held_, nullptr);
    rubbing_.stop();
    if (tool == iceBag_) iceBag_->setPosition(kIceBagHome);
    if (tool == tweezers_) {
        tweezers_->setPosition(kTweezersHome);
        if (shards_.empty()) ToolDone();
    }
}

void Douctor_Quail::pullShard() {
    const auto shard = std::ranges::find_if(shards_, [this](const Shard& each) { return overlap(each.loose, tip_); });
    // The tweezers stay busy while their two pictures play, so one squeeze pulls one shard even
    // where two lie under the tip.
    if (shard == shards_.end() || !isIdle(tweezers_)) return;
    mHelper::hideSlot(frame_.animal(), shard->slot);
    audio::playEffect("plucker.mp3");
    shard->loose->setPosition(tip_->position());
    shard->loose->runAction(sequence(delay(0.2f), show(), moveTo(0.3f, {tip_->x(), -300})));
    tweezers_->runAction(animate({"Q_plucker_2.png", "Q_plucker_1.png"}, kToolFrameSeconds));
    // Comes after the last use of the iterator, which it invalidates. Only the entry with its
    // plain pointer goes; the loose sprite goes on falling.
    shards_.erase(shard);
    if (shards_.empty()) sparkle(*this, winCenter(), 2);
}

void Douctor_Quail::ToolDone() {
    tweezers_->runAction(glide(kGlideSeconds, *tweezers_, 1500));
    iceBag_->runAction(easeBackOut(glide(kGlideSeconds, *iceBag_, 850)));
}

void Douctor_Quail::coolSpots() {
    // Tests the bag's position against the whole quail, so the rubbing is heard between the spots
    // as well.
    if (isAt(mask_, iceBag_->position())) {
        rubbing_.start("ice_bag_rub.mp3");
    } else {
        rubbing_.stop();
    }
    for (Stain& spot : spots_) {
        if (!spot.rubWith(*iceBag_)) continue;
        // rubWith is true once for each spot, so this is reached once, at the later of the two.
        if (isHealed()) finish();
        if (&spot == &spots_.front()) rubbing_.stop();
        sparkle(*this, spot.position(), 2);
    }
}

bool Douctor_Quail::isHealed() const {
    return std::ranges::all_of(spots_, &Stain::isGone);
}

void Douctor_Quail::finish() {
    // With the bag still in hand, the next move would drag it back and the lift would set it at
    // kIceBagHome.
    held_ = nullptr;
    rubbing_.stop();
    iceBag_->runAction(glide(kGlideSeconds, *iceBag_, kIceBagOffstage.x));
    frame_.cheer({"Tap"}, 2);
}

// Also ends each answer to a tap, so it runs many times; bringOutArrow ignores the repeats.
void Douctor_Quail::Idel() {
    rubbing_.stop();
    frame_.settle();
    frame_.bringOutArrow(0.1f);
}
