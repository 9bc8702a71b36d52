/*
 * Runs the dot-to-dot game, in which a line is drawn by dragging the pen to the next dot or by
 * tapping that dot. Current is the number of the dot reached, so Dots[Current - 1] is where the
 * line starts and Dots[Current] is its target. Both ways of playing meet in reachTarget, which
 * keeps the line, moves Current on and then calls either SetHint or closePicture. Closing the
 * picture shows the animal, and Complet follows after a pause.
 */
#include "tracing/Connect_Dot.h"

#include "frame/OneFingerGesture.h"
#include "frame/SavedAnimal.h"
#include "frame/Setting_panel.h"
#include "frame/SoundAction.h"
#include "tracing/AnimalCharacter.h"
#include "tracing/Scenery.h"

using namespace engine;

namespace {

constexpr const char* kDotPicture = "Coonect_Dot_1.png";
constexpr int kDotZ = 2;
constexpr int kSettingsZ = 150;
constexpr int kStarFrames = 13;
constexpr float kLineRadius = 10;
constexpr Color kNumberColor{198, 30, 255};
constexpr Color kBandColor{253, 184, 198};
constexpr Color kDraggedLineColor{252, 62, 98};
constexpr Color kTappedLineColor{255, 0, 0};

// Two beats of 0.7 seconds and a rest of 0.8 make a cycle of 2.2 seconds.
void startPulse(Sprite* dot) {
    const Ref<Action> beat = sequence(easeBackIn(scaleTo(0.35f, 0.8f)), easeBackOut(scaleTo(0.35f, 1)));
    dot->runAction(repeatForever(sequence(repeat(beat, 2), delay(0.8f))));
}

void endPulse(Sprite* dot) {
    dot->stopAllActions();
    // The pulse may be stopped at any size between 0.8 and 1.
    dot->setScale(1);
}

}  // namespace

bool Connect_Dot::init() {
    if (!Layer::init()) return false;
    ++Ads_Count;
    kDotToDotAnimal.load();
    log::debug("AnimalNo %d", AnimalNo);

    addChild(Setting_panel::create(), kSettingsZ);
    addBackdrop(*this, "Connect_bg.png");
    addAnimal(dotPicture(AnimalNo));
    LineNode = addChild(DrawNode::create());
    BandNode = addChild(DrawNode::create());
    // The dots come before the markers: addMarker reads Dots.front(), and SetHint needs both
    // markers as well as the dot sprites.
    addDots(dotPicture(AnimalNo));
    PenMarker = addMarker();
    HintMarker = addMarker();
    SetHint();
    NextButton = Arrow::addHiddenNext(*this);
    introduce();

    listen();
    returnToChooserOnBackKey(*this);
    return true;
}

// Only the finger that holds the pen draws: another may rest on the board meanwhile, and neither move nor drop the pen.
// A pen whose finger was lost goes to the next finger that comes down.
void Connect_Dot::listen() {
    listenToOneFinger(*this, FingerRule::FirstKeeps,
                      {.began =
                           [this](Vec2 point) {
                               onTouchBegan(point);
                               return PenHeld;
                           },
                       .moved = [this](Vec2 point, Vec2 /*previous*/) { onTouchMoved(point); },
                       .ended = [this](Vec2 point) { onTouchEnded(point); },
                       .isHeld = [this] { return PenHeld; }});
}

void Connect_Dot::addAnimal(const DotPicture& picture) {
    Charater = addChild(AnimalCharacter::create(AnimalNo));
    Charater->setVisible(false);
    place(*Charater, picture.animal);
    AnimalCharacter::hideAccessories(Charater, AnimalNo);
    if (picture.hidesShadowSlot) mHelper::hideSlot(Charater, "Shadow");
    log::debug("Charater ad %f", mHelper::GetDuration(Charater, "Tap2"));
    mHelper::printAllAnimation(Charater);
}

void Connect_Dot::addDots(const DotPicture& picture) {
    Dots.assign(picture.dots().begin(), picture.dots().end());
    // The first dot is repeated as the last target, so that the final line closes the outline. A
    // picture of 10 dots gives a TotalDots of 11 and 10 lines.
    Dots.push_back(Dots.front());
    TotalDots = static_cast<int>(Dots.size());
    log::debug("A TotalDots %d", TotalDots);

    const TextStyle numbers{.font = "Chalkboard.ttf", .size = 30, .color = kNumberColor, .bold = true};
    for (int i = 0; i < TotalDots; ++i) {
        Sprite* dot = DotSprites.emplace_back(addSprite(*this, kDotPicture, Dots[i], kDotZ));
        dot->addChild(Label::create(std::to_string(i + 1), numbers))->setPosition(dot->contentSize().center());
    }
    // The repeated dot lies exactly on dot 1 and would cover its number with a higher one. It
    // stays in the list because the last line still tests the pen against it.
    DotSprites.back()->setVisible(false);
}

// A marker is a hidden sprite of a dot's size that serves as a touch area for isAt and overlap.
Sprite* Connect_Dot::addMarker() {
    Sprite* marker = addSprite(*this, kDotPicture, Dots.front());
    marker->setVisible(false);
    return marker;
}

// The third introduction is kept for a child who is already playing.
void Connect_Dot::introduce() {
    const int voices = IsLevel ? 2 : 3;
    if (isIntroductionDue()) IntroVoice = audio::playEffect(format("Connect_%d.mp3", randomBelow(voices) + 1));
}

// Dot 1 pulses to show where to begin; after that the target does, unless it is dot 1 again.
void Connect_Dot::SetHint() {
    PenMarker->setPosition(Dots[Current - 1]);
    HintMarker->setPosition(Dots[Current]);
    // At Current 1 this is DotSprites[0], the dot numbered 1; at Current 4 it is DotSprites[4],
    // the dot numbered 5.
    if (!isOnLastLine()) startPulse(DotSprites[Current == 1 ? 0 : Current]);
}

void Connect_Dot::onTouchBegan(Vec2 point) {
    // Next is tested ahead of isClosed, which would otherwise return first once the picture is
    // finished, just when the button is wanted.
    if (isAt(NextButton, point)) return NextButton->leadTo(createScene);
    if (isClosed() || !isAt(PenMarker, point)) return;

    audio::playEffect(Current == 1 ? "Number_1.mp3" : "click.mp3");
    endPulse(DotSprites[Current - 1]);
    PenHeld = true;
}

void Connect_Dot::onTouchMoved(Vec2 point) {
    if (!PenHeld) return;
    PenMarker->setPosition(point);
    // The band is redrawn from the last dot to the finger at each move. It has its own node, so
    // clearing it leaves the finished lines alone.
    BandNode->clear();
    BandNode->drawSegment(Dots[Current - 1], point, kLineRadius, kBandColor);
    if (!overlap(PenMarker, DotSprites[Current])) return;

    if (!isOnLastLine()) audio::stopEffect(IntroVoice);
    // PenHeld stays true unless this closes the picture, so one drag can run through several dots.
    reachTarget(kDraggedLineColor);
}

void Connect_Dot::onTouchEnded(Vec2 point) {
    if (PenHeld) {
        log::debug("End Current%d", Current);
        PenHeld = false;
        BandNode->clear();
        // Letting go between dots loses only the band; the pen returns to the last dot reached.
        PenMarker->setPosition(Dots[Current - 1]);
    } else if (!isClosed() && isAt(HintMarker, point)) {
        // On a first tap dot 1 is still pulsing, as the pen was not picked up, and reachTarget
        // stops only the target's pulse.
        endPulse(DotSprites[Current - 1]);
        reachTarget(kTappedLineColor);
        if (isClosed()) log::debug("Complet");
    }
}

void Connect_Dot::reachTarget(Color lineColor) {
    // At Current 3 the target is dot 4, so Number_4.mp3 plays. The last line leads back to dot 1
    // and gets no number.
    if (!isOnLastLine()) audio::playEffect(format("Number_%d.mp3", Current + 1));
    audio::playEffect("Star.mp3");
    burstStar(Dots[Current]);
    LineNode->drawSegment(Dots[Current - 1], Dots[Current], kLineRadius, lineColor);
    endPulse(DotSprites[Current]);

    ++Current;
    // This has to precede SetHint: with 11 entries Current is now 11, and Dots[11] does not exist.
    if (isClosed()) return closePicture();
    SetHint();
}

void Connect_Dot::burstStar(Vec2 point) {
    std::vector<std::string> frames;
    for (int i = 1; i <= kStarFrames; ++i) frames.push_back(format("Star_%d.png", i));
    // The star removes itself after 13 frames of 0.05 seconds, about 0.65 seconds.
    addSprite(*this, frames.front(), point)->runAction(sequence(animate(frames, 0.05f), removeSelf()));
}

void Connect_Dot::closePicture() {
    // A finger may still be down here; with PenHeld cleared, its further moves draw nothing.
    PenHeld = false;
    BandNode->clear();
    Charater->setVisible(true);
    scheduleOnce(1.8f, [this] { Complet(); });
}

void Connect_Dot::Complet() {
    log::debug("Complet");
    // No idle entries are queued with the reaction; Idel adds them once both sound actions have
    // ended.
    AnimalCharacter::react(Charater, "Tap");
    Charater->runAction(sequence(SoundAction::create(AnimalRoster::callSound(AnimalNo), 2),
                                 SoundAction::create(AnimalRoster::nameVoice(AnimalNo), 0.85),
                                 call([this] { Idel(); })));
    LineNode->clear();
    for (Sprite* dot : DotSprites) dot->setVisible(false);
    // The sound names were built from AnimalNo above, so the running sequence keeps this animal's
    // sounds whatever changes here.
    kDotToDotAnimal.advance();
    NextButton->pulse();
}

void Connect_Dot::Idel() {
    AnimalCharacter::queueIdle(Charater);
}
