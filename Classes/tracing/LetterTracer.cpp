/*
 * Runs the tracing of one letter, from the first touch to the reward. A press that the dots accept
 * sets TraceActive. Each move then goes through the progress of the present stroke, which decides
 * whether to paint, start again or finish. A finished stroke raises PathNo, and from there timers
 * carry control: the next stroke is offered, or after the last one the stars, the animal and the
 * arrow follow in turn.
 */
#include "tracing/LetterTracer.h"

#include "frame/OneFingerGesture.h"
#include "frame/SoundAction.h"
#include "tracing/AnimalCharacter.h"
#include "tracing/DotPictures.h"

using namespace engine;

namespace {

constexpr int kMarkerZ = -1;
constexpr int kRewardZ = 20;
constexpr int kArrowZ = 200;
constexpr int kStarsZ = 1300;
constexpr int kSettingsZ = 5000;
constexpr float kBelowScreen = -300;

}  // namespace

// AnimalNo counts from 1 and the table from 0, so animal 3 takes letters[2]. The dots are built
// from letter_, which must therefore stay declared before them.
LetterTracer::LetterTracer(Layer& layer, const LetterCase& letterCase)
    : layer_(layer),
      case_(letterCase),
      letter_(letterCase.letters[AnimalNo - 1]),
      sheet_(layer, letterCase, AnimalNo),
      dots_(layer, letterCase, letter_),
      meal_(layer) {
    ++Ads_Count;
    SettingPanel = layer.addChild(Setting_panel::create(), kSettingsZ);
    if (case_.speaksOnOpening) audio::playEffect(AnimalRoster::letterNameVoice(AnimalNo));

    // The paths come first, because the markers, the food and the eater are all placed from them.
    SetPath();
    addMarkers();
    layFood();
    addNameLabel();
    listen();
    NextButton = Arrow::addHiddenNext(layer, kArrowZ);
    SetCar();
    layer.scheduleOnce(0.1f, [this] { dots_.Play_Effect(); });
}

void LetterTracer::SetPath() {
    for (const Stroke& each : letter_.usedStrokes()) PathPoints.emplace_back(each, case_.endSlack);
    PathCount = static_cast<int>(PathPoints.size());
}

// They lie under the background. Raise them to see where the finger is, and where on the stroke it is taken to be.
void LetterTracer::addMarkers() {
    FingerMarker = addSprite(layer_, "brush.png", progress().path().front(), kMarkerZ);
    FingerMarker->setColor({255, 0, 0});
    PathMarker = addSprite(layer_, "brush.png", progress().path().front(), kMarkerZ);
    PathMarker->setColor(kBlack);
}

void LetterTracer::layFood() {
    for (const StrokeProgress& each : PathPoints) meal_.layAlong(each.path());
    meal_.serve(PathNo, 0.2f);
    log::debug("C Size %d", meal_.servedCount());
    for (int i = 0; i < meal_.servedCount(); ++i) case_.debug.firstFood(i);
}

void LetterTracer::addNameLabel() {
    NameLabel = layer_.addChild(Label::create(AnimalRoster::upperName(AnimalNo), {"VOGUEBOLD.TTF", 80}), kRewardZ);
    NameLabel->setPosition({winCenter().x, kBelowScreen});
}

// A cancelled touch only takes the stroke back, while one that ends normally may also be a tap on
// the arrow.
void LetterTracer::listen() {
    // Only the finger that began a stroke traces it: another may neither finish it nor, by lifting, restart it.
    listenToOneFinger(layer_, FingerRule::FirstKeeps,
                      {.began =
                           [this](Vec2 point) {
                               onTouchBegan(point);
                               return TraceActive;
                           },
                       .moved = [this](Vec2 point, Vec2 previous) { onTouchMoved(point, previous); },
                       .ended = [this](Vec2 point) { onTouchEnded(point); },
                       .cancelled = [this] { Reset(); },
                       .isHeld = [this] { return TraceActive; }});
    returnToChooserOnBackKey(layer_);
}

void LetterTracer::onTouchBegan(Vec2 point) {
    if (!dots_.press(point)) return;
    TraceActive = true;
    progress().restart();
    meal_.startChewing();
}

void LetterTracer::onTouchMoved(Vec2 point, Vec2 previous) {
    if (!TraceActive) return;
    progress().follow(point);
    case_.debug.moved(progress().confirmed(), progress().nearest());
    if (progress().hasGoneBack()) return Reset();
    // At index 0 there is no earlier point to take a heading from, and paint() would read
    // path[-1].
    if (progress().nearest() == 0) return;

    paint(point, previous);
    meal_.eatNear(point);
    // By now the stray move has been painted and may have cost some food. Reset() wipes the trail
    // and brings the food back.
    if (progress().isAstray(point)) return Reset();
    if (progress().isFinished()) ToolComplet();
}

void LetterTracer::paint(Vec2 finger, Vec2 previous) {
    const StrokePath& path = progress().path();
    const int nearest = progress().nearest();
    PathMarker->setPosition(path[nearest]);
    FingerMarker->setPosition(finger);
    meal_.moveEater(sheet_.stamp(finger, previous), heading(path[nearest - 1], path[nearest]));
}

// A fingertip covers the whole dot, so all of it is coloured, wherever on it the finger went: as a finger would, going
// round halfway between its middle and its edge, so that its rim stays as a traced stroke's does.
void LetterTracer::paintWholeDot() {
    // With the middle at (513, 562.21), a ring point at (513, 602.21) is stamped at (513, 582.21).
    // Each stamp also needs the point before it, so the loop starts at 1.
    const Vec2 middle = stroke().startDot;
    const StrokePath& ring = progress().path();
    for (std::size_t i = 1; i < ring.size(); ++i)
        sheet_.stamp(lerp(middle, ring[i], 0.5f), lerp(middle, ring[i - 1], 0.5f));
}

void LetterTracer::onTouchEnded(Vec2 point) {
    case_.debug.touchEnded(++touchesEnded_, dots_.firstDotPosition());
    if (isAt(NextButton, point)) goToNextLetter();
    Reset();
}

void LetterTracer::SetCar() {
    meal_.SetCar(stroke(), progress().path());
}

// The stroke that is being traced, if any, starts again.
void LetterTracer::Reset() {
    // The flag is read and cleared in one step, so a second call does nothing. Lifting the finger
    // after a finished stroke also stops here, which keeps that stroke on the screen and stroke()
    // from being read past the last one.
    if (!std::exchange(TraceActive, false)) return;
    log::debug("Call Reset");
    sheet_.wipeTrail();
    PathMarker->setPosition(progress().path().front());
    meal_.bringBackEaten();
    dots_.offerAgain(stroke());
    SetCar();
}

void LetterTracer::ToolComplet() {
    if (stroke().isDot) paintWholeDot();
    meal_.clearAway();
    audio::playEffect("test2.mp3");
    dots_.cheer();
    sheet_.AutoDraw2();
    TraceActive = false;
    // Raised only after paintWholeDot(), since stroke() and progress() follow PathNo. TraceActive
    // is already false, so further moves of a finger still on the screen are ignored.
    ++PathNo;
    layer_.scheduleOnce(0.65f, [this] { SetNextButton(); });
}

void LetterTracer::SetNextButton() {
    log::debug("My Tap %d", dots_.activeDot());
    // This test must come before stroke() is used. A letter of four strokes, such as the small w,
    // ends with PathNo at 5, and strokes[4] lies outside its array.
    if (PathNo > PathCount) return Complet();
    dots_.offerNext(stroke());
    SetCar();
    meal_.serve(PathNo, 0.15f);
}

void LetterTracer::Complet() {
    meal_.hideEater();
    addParticles(layer_, "Blast_Star.plist", sheet_.letterCentre(), kStarsZ);
    audio::playEffect(AnimalRoster::letterSoundVoice(AnimalNo));
    layer_.scheduleOnce(4, [this] { SetSpeling(); });
}

void LetterTracer::SetSpeling() {
    sheet_.liftStrokes();
    // Stored as soon as the animal is due, not when the arrow is tapped, so leaving before the tap
    // does not lose the star.
    store::setInt(format("Level2_Star%d", AnimalNo), 1);
    audio::playEffect("effect_clap_1.mp3");
    bringInAnimal();
    NameLabel->runAction(
        sequence(delay(0.6f), easeBackOut(moveTo(0.35f, {winCenter().x, 150})), scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1)));
    // The name needs 0.6 + 0.35 + 0.2 + 0.2 = 1.35 seconds to settle. The arrow waits 1.3 and then
    // another 0.1, so it starts to grow just after that.
    layer_.scheduleOnce(1.3f, [this] { ZoomNext(); });
}

void LetterTracer::bringInAnimal() {
    SkeletonNode* animal = layer_.addChild(reward_, kRewardZ);
    animal->setPosition({winCenter().x, kBelowScreen});
    animal->setScale(0.52f);
    AnimalCharacter::queueIdle(animal);
    AnimalCharacter::hideAccessories(animal, AnimalNo);
    if (dotPicture(AnimalNo).hidesShadowSlot) mHelper::hideSlot(animal, "Shadow");  // the same rule as in dot-to-dot

    animal->runAction(sequence(SoundAction::create(AnimalRoster::letterNameVoice(AnimalNo), 0.7),
                               SoundAction::create("isfor.mp3", 0.65),
                               SoundAction::create(AnimalRoster::nameVoice(AnimalNo), 2)));
    // Runs alongside the voices. The animal is at rest after 1.05 seconds, ahead of its name.
    animal->runAction(sequence(delay(0.3f), easeBackOut(moveTo(0.35f, {winCenter().x + 50, 210})), scaleTo(0.2f, 0.51f),
                               scaleTo(0.2f, 0.53f)));
}

void LetterTracer::ZoomNext() {
    // The zebra has the last letter, so the arrow would lead nowhere and the settings panel opens
    // instead.
    if (AnimalNo == kZebra) return SettingPanel->OpenSettingPanel();
    NextButton->runAction(sequence(delay(0.1f), scaleTo(0.3f, 1), Arrow::pulsing()));
}

void LetterTracer::goToNextLetter() {
    NextButton->putAway();
    // Has to precede the tap sound, which it would otherwise cut off.
    if (case_.nextArrowSilences) audio::stopAllEffects();
    audio::playEffect("tap.mp3");
    showFullScreenAdIfDue();
    // Raised before the next scene is created, because a tracer picks its letter, voices and
    // animal by AnimalNo when it is built.
    ++AnimalNo;
    director().replaceScene(case_.createNextScene());
}
