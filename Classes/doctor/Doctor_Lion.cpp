/*
 * Runs a treatment in two stages inside a close-up of the mouth: a stick flicks away the germs,
 * then a brush covers the teeth with foam. Whether germs_ is empty decides which tool can be taken
 * and also what Happy does. Happy therefore runs twice, first from a timer to open the mouth and
 * later, when the mouth has closed, to cheer. The touched spot is tip_, a marker moved ahead of
 * the finger, not the finger itself.
 */
#include "doctor/Doctor_Lion.h"

#include "doctor/DoctorKit.h"
#include "doctor/Doctor_Kangaroo.h"

using namespace engine;

namespace {

constexpr Patient kPatient{.animal = kLion,
                           .placement = {{542, 80}, {-1, 1}},
                           .ailing = "Ignore",
                           .nextPatient = Doctor_Kangaroo::createScene};

constexpr Vec2 kGermPlaces[] = {
    {582.89f, 558.21f}, {372.73f, 369.03f}, {387.21f, 309.12f}, {562.92f, 276.18f},
    {513, 454.88f},     {613.33f, 346.56f}, {528.97f, 558.21f}, {450.6f, 288.66f},
};

constexpr Vec2 kBubblePlaces[] = {
    {613.83f, 368.53f}, {604.85f, 323.6f},  {573.9f, 315.11f},  {576.4f, 275.68f},  {531.47f, 280.17f},
    {489.04f, 278.67f}, {455.59f, 277.68f}, {412.17f, 287.16f}, {375.72f, 304.63f}, {364.24f, 347.56f},
    {363.25f, 386.5f},  {372.23f, 440.91f}, {383.21f, 510.79f}, {365.24f, 581.18f}, {399.19f, 557.22f},
    {407.17f, 588.16f}, {452.6f, 590.66f},  {494.53f, 603.64f}, {536.96f, 597.65f}, {582.39f, 589.66f},
    {623.32f, 600.15f}, {603.85f, 548.23f}, {545.45f, 568.7f},  {587.38f, 497.81f}, {603.85f, 444.9f},
    {610.84f, 414.95f}, {518.99f, 582.67f}, {506.01f, 267.69f}, {436.62f, 277.18f}, {358.75f, 338.08f},
};
constexpr int kBubblesToBrush = 28;  // the last two come by themselves

constexpr Vec2 kTeethPlace{496.53f, 437.91f};
constexpr Vec2 kToolHome{950, 300};
constexpr float kOffstageX = 1500;
// With the finger at (950, 300), the stick touches at (785, 455) and the brush at (700, 300).
constexpr Vec2 kStickTip{-165, 155};  // from the finger
constexpr Vec2 kBrushTip{-250, 0};
constexpr float kGermReach = 80;
constexpr float kGlideSeconds = 0.5f;

// Besides showing the bubble, this marks it as done: scrub and finishBrushing pass over visible
// bubbles.
void foamUp(Sprite& bubble) {
    bubble.setScale(0);
    bubble.setVisible(true);
    bubble.runAction(easeBackOut(scaleTo(1, 1)));
}

}  // namespace

bool Doctor_Lion::init() {
    if (!Layer::init()) return false;
    frame_.build(*this, kPatient, {[this] { Char_Expr(); }});
    AnimalCharacter::hideAccessories(frame_.animal(), kLion);
    runAction(sequence(delay(0.12f), SoundAction::create("lion_Pain.mp3", 1.87), delay(0.3f),
                       SoundAction::create("lion.mp3", 1.22)));
    addMouth();
    addGerms();
    addToolsAndFoam();
    // The delays and sound lengths above add up to 3.51 seconds, so the mouth begins to open about
    // when the second sound ends.
    scheduleOnce(3.5f, [this] { Happy(); });
    // The tools, germs and bubbles are children of mouth_, so points are converted to its
    // coordinates before use.
    frame_.listen({.began = [this](Vec2 point) { takeTool(mouth_->toNodeSpace(point)); },
                   .moved = [this](Vec2 point) { moveTool(mouth_->toNodeSpace(point)); },
                   .ended = [this](Vec2) { putToolDown(); },
                   .cancelled = [this](Vec2) { putToolDown(); }});
    return true;
}

void Doctor_Lion::addMouth() {
    veil_ = addVeil(*this, "Doctor_Lion_blackbg.png");
    mouth_ = CloseUp::addTo(*this, 5);
    addSprite(*mouth_, "Doctor_Lion_Open.png", {741.12f, 412.45f});
    addSprite(*mouth_, "Doctor_Lion_Teeth_2.png", kTeethPlace);
    // Lies exactly over the other teeth, so finishBrushing only has to make it transparent to show
    // them.
    dirtyTeeth_ = addSprite(*mouth_, "Doctor_Lion_Teeth_1.png", kTeethPlace);
    addSprite(*mouth_, "Doctor_Lion_Nose.png", {743.12f, 414.45f});
}

void Doctor_Lion::addGerms() {
    for (int number = 1; const Vec2 place : kGermPlaces) germs_.push_back(addGerm(*mouth_, number++, place, 0.3f));
    germs_.back()->setRotation(90);
    germs_.back()->setScale(0.45f);
}

void Doctor_Lion::addToolsAndFoam() {
    stick_ = addSprite(*mouth_, "Doctor_Lion_stick.png", kToolHome);
    stick_->setAnchor({0.8f, 0.25f});
    tip_ = addMarker(*mouth_, 0.3f);
    for (const Vec2 place : kBubblePlaces) {
        bubbles_.push_back(addHidden(*mouth_, "Doctor_Lion_Bubble.png", place));
        bubbles_.back()->setScale(0.5f);
    }
    // Waits off screen at the home height, so swapTools needs to move it only along x.
    brush_ = addSprite(*mouth_, "Doctor_Lion_Brush.png", {kOffstageX, kToolHome.y});
    brush_->setAnchor({0.85f, 0.5f});
}

void Doctor_Lion::openMouth() {
    AnimalCharacter::react(frame_.animal(), "Tap2");
    // 2.2 seconds of delay and 0.3 of fading make the veil complete at 2.5, just as the mouth
    // opens.
    veil_->runAction(sequence(delay(2.2f), fadeIn(0.3f)));
    mouth_->openAfter(2.5f, SoundAction::create("Clinic_Lion.mp3", 2.66));
}

// A tool caught on its way out would come back to lie on top of the next one, or on the closing mouth.
void Doctor_Lion::takeTool(Vec2 point) {
    if (bubblesBrushed_ >= kBubblesToBrush) return;
    Sprite* tool = germs_.empty() ? brush_ : stick_;
    if (!isAt(tool, point)) return;
    audio::playEffect("click.mp3");
    held_ = tool;
}

void Doctor_Lion::moveTool(Vec2 point) {
    if (!held_) return;
    held_->setPosition(point);
    if (held_ == stick_) {
        tip_->setPosition(point + kStickTip);
        flickGerm();
    } else {
        tip_->setPosition(point + kBrushTip);
        scrub();
    }
}

void Doctor_Lion::putToolDown() {
    // swapTools and finishBrushing clear held_ themselves, so lifting the finger afterwards
    // doesn't pull a departing tool back to its home.
    if (held_) std::exchange(held_, nullptr)->setPosition(kToolHome);
    scrubbing_.stop();
}

void Doctor_Lion::flickGerm() {
    SkeletonNode* germ = takeTouchedGerm(germs_, *tip_, kGermReach);
    if (!germ) return;
    audio::playEffect("jums.mp3");
    germ->runAction(jumpTo(0.5f, {germ->x(), -200}, 250));
    // Relies on takeTouchedGerm having taken the germ out of germs_; the sprite itself lives on in
    // the mouth for its jump.
    if (germs_.empty()) swapTools();
}

void Doctor_Lion::swapTools() {
    held_ = nullptr;
    stick_->runAction(glide(kGlideSeconds, *stick_, kOffstageX));
    brush_->runAction(easeBackOut(glide(kGlideSeconds, *brush_, kToolHome.x)));
}

void Doctor_Lion::scrub() {
    // One move can foam several bubbles, since the loop goes on after a hit.
    for (Sprite* bubble : bubbles_) {
        if (bubble->isVisible() || !overlap(bubble, tip_)) continue;
        scrubbing_.start("Tool2.mp3");
        audio::playEffect("effect_bubble_1.mp3");
        foamUp(*bubble);
        ++bubblesBrushed_;
        log::debug("buble_Count %d", bubblesBrushed_ + 1);
        // Reached in mid-loop. finishBrushing makes the remaining bubbles visible, so the rest of
        // the loop skips them, the count stays at 28 and the ending runs once.
        if (bubblesBrushed_ == kBubblesToBrush) finishBrushing();
    }
}

void Doctor_Lion::finishBrushing() {
    scrubbing_.stop();
    held_ = nullptr;
    brush_->runAction(glide(kGlideSeconds, *brush_, kOffstageX));
    dirtyTeeth_->setOpacity(0);
    for (Sprite* bubble : bubbles_) {
        if (!bubble->isVisible()) foamUp(*bubble);
    }
    // Leaves the last bubbles the full second they need to grow before they start to spin and
    // fade.
    scheduleOnce(1.15f, [this] { Hide_Dirt(); });
}

void Doctor_Lion::Hide_Dirt() {
    constexpr float kClosingDelay = 1.5f;
    // The bubbles have faded by 1.3 seconds, before the mouth starts to close at 1.5. Their four
    // turns of a second each would last longer, but the end of them isn't seen.
    mouth_->closeAfter(kClosingDelay, [this] { Happy(); });
    veil_->runAction(sequence(delay(kClosingDelay), fadeOut(0.24f)));
    for (Sprite* bubble : bubbles_) {
        bubble->runAction(repeat(rotateBy(1, randomBelow(2) == 1 ? 360 : -360), 4));
        bubble->runAction(fadeOut(1.3f));
    }
}

void Doctor_Lion::Happy() {
    // Still holds germs at the first call, from the timer in init, and is empty at the second,
    // from Hide_Dirt.
    if (germs_.empty()) {
        frame_.cheer({"Tap"}, 2);
    } else {
        openMouth();
    }
}

void Doctor_Lion::Char_Expr() {
    frame_.settle();
    frame_.arrow()->pulse();
}
