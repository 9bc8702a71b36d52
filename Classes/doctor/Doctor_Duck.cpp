/*
 * Cleans a dusty duck with a towel that follows the finger. moveTowel() does the work: over the
 * mask it starts the rubbing sound and animation, and it passes an unseen marker to the stains to
 * wear them off. Once they are all gone, finish() takes the towel away and cheers. Idel() picks
 * the resting animation by whether dust is left.
 */
#include "doctor/Doctor_Duck.h"

#include "doctor/DoctorKit.h"
#include "doctor/Doctor_Jaguar.h"
#include "frame/HitDetectHelper.h"
#include "tracing/Scenery.h"

using namespace engine;

namespace {

constexpr Patient kPatient{
    .animal = kDuck, .placement = {{432, -25}}, .ailing = "", .nextPatient = Doctor_Jaguar::createScene};

constexpr Vec2 kDustPlaces[] = {{315.82f, 243.73f}, {512.5f, 391.49f}, {423.15f, 523.27f}, {556.93f, 221.77f}};
constexpr Vec2 kTowelHome{870, 384};
constexpr Vec2 kHappySplashPlace{768.1f, 207.24f};
constexpr Vec2 kCallSplashPlace{758.1f, 237.24f};

// The usual idle, with a wince now and then.
void queueAilingIdle(SkeletonNode& duck) {
    // Clears what is playing, since new animations are only queued behind it. Multiples of 3 are
    // tested first: entries 5 and 10 wince, but 15 does not.
    duck.clearTracks();
    for (int i = 1; i <= AnimalCharacter::kLongIdle; ++i) {
        duck.addAnimation(0, i % 3 == 0 ? "Idle_EB" : i % 5 == 0 ? "Pain" : "Idle");
    }
}

}  // namespace

bool Doctor_Duck::init() {
    if (!Layer::init()) return false;
    frame_.build(
        *this, kPatient,
        {.returnToIdle = [this] { Idel(); }, .withCall = [this] { addSplash(*this, kCallSplashPlace, 0.9f); }});
    // The stains hang on the animal, so the frame must be built before. They must also exist
    // before Idel() runs, because an empty list counts as clean and the duck would rest as if
    // healed.
    addDust();
    addTowel();
    runAction(sequence(SoundAction::create("Duck_Pain.mp3", 2.3), SoundAction::create("Clinic_Duck.mp3", 1.57)));
    Idel();
    frame_.listen({.began = [this](Vec2 point) { takeTowel(point); },
                   .moved = [this](Vec2 point) { moveTowel(point); },
                   .ended = [this](Vec2) { putTowelBack(); },
                   .cancelled = [this](Vec2) { putTowelBack(); }});
    return true;
}

void Doctor_Duck::addDust() {
    for (int number = 1; const Vec2 place : kDustPlaces) {
        dust_.emplace_back(frame_.animal(), format("Dust_%d", number++), "Dust_1.png", place);
    }
    mask_ = addSprite(*this, "Char_duckobject.png", {452, 320}, -1);
}

void Doctor_Duck::addTowel() {
    marker_ = addMarker(*this);
    towel_ = addSprite(*this, "Duck_towel.png", {1200, kTowelHome.y}, 15);
    towel_->runAction(sequence(delay(0.2f), moveTo(0.8f, kTowelHome)));
}

void Doctor_Duck::takeTowel(Vec2 point) {
    // The towel cannot be taken while it is still sliding in.
    if (!isAt(towel_, point) || !isIdle(towel_)) return;
    audio::playEffect("click.mp3");
    isHoldingTowel_ = true;
}

void Doctor_Duck::moveTowel(Vec2 point) {
    if (!isHoldingTowel_) return;
    towel_->setPosition(point);
    // Must come before the stains are rubbed below, as they are tested against the marker and not
    // the towel.
    marker_->setPosition(point);
    if (HitDetectHelper::hitTest(mask_, mask_->toNodeSpace(point))) {
        rubFeathers();
    } else {
        // Off the feathers only the sound stops. The duck keeps its rubbing animation until the
        // towel is let go.
        rubbing_.stop();
    }
    for (Stain& spot : dust_) spot.rubWith(*marker_);
    if (isClean()) finish();
}

void Doctor_Duck::putTowelBack() {
    // Does nothing if no towel is held, so the release that follows finish() cannot pull the
    // leaving towel back.
    if (!std::exchange(isHoldingTowel_, false)) return;
    rubbing_.stop();
    towel_->setPosition(kTowelHome);
    // A towel that never touched the feathers leaves the current idle running.
    if (isBeingRubbed_) Idel();
}

void Doctor_Duck::rubFeathers() {
    rubbing_.start("towel.mp3");
    // Moves come in quick succession, so the looping animation is started only by the first one;
    // restarting it would keep it at its beginning.
    if (std::exchange(isBeingRubbed_, true)) return;
    frame_.animal()->clearTracks();
    frame_.animal()->addAnimation(0, "Towel_Apply", /*loop=*/true);
}

void Doctor_Duck::finish() {
    constexpr float kHappySeconds = 2.33f;
    sparkle(*this, winCenter(), 4);
    // Ends the hold while the finger is still down, so later moves neither drag the towel nor call
    // finish() again.
    isHoldingTowel_ = false;
    rubbing_.stop();
    towel_->runAction(glide(0.5f, *towel_, 1400));
    addSplash(*this, kHappySplashPlace, 1.9f);
    frame_.cheer({"Tap2", "Tap"}, kHappySeconds);
    frame_.bringOutArrow(kHappySeconds);
}

bool Doctor_Duck::isClean() const {
    return std::ranges::all_of(dust_, &Stain::isGone);
}

void Doctor_Duck::Idel() {
    // Cleared here so that the next rub starts the animation afresh.
    isBeingRubbed_ = false;
    if (isClean()) {
        frame_.settle();
    } else {
        queueAilingIdle(*frame_.animal());
    }
}
