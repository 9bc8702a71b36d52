/*
 * Puts a patient scene together and wraps the scene's touch handlers in its own. A scene calls
 * build first, since the other methods use the pointers it sets, then listen, and cheer once the
 * treatment is done. After the cheer returnToIdle runs, and the scene's callback is expected to
 * call settle, which sets isTreated_ and so lets tapAnimal answer. Each answer ends in the same
 * callback.
 */
#include "doctor/PatientFrame.h"

#include "doctor/DoctorKit.h"
#include "tracing/Scenery.h"

using namespace engine;

void PatientFrame::build(Layer& scene, const Patient& patient, Reactions reactions) {
    scene_ = &scene;
    patient_ = patient;
    reactions_ = std::move(reactions);

    flyOut_ = scene.addChild(Setting_panel::create(), patient.flyOutZ);
    addScenery(scene, habitat(patient.animal), patient.clouds);
    animal_ = scene.addChild(AnimalCharacter::create(patient.animal), 2);
    place(*animal_, patient.placement);
    mHelper::printAllAnimation(animal_);
    if (!patient.ailing.empty()) animal_->addAnimation(0, patient.ailing, /*loop=*/true);
    addHabitatPicture(scene, habitat(patient.animal).cover);
    if (patient.nextPatient) arrow_ = Arrow::addHiddenNext(scene);
}

// Each lambda copies the scene's handler before the member is overwritten, and calls it without a
// check, so a scene must supply both began and ended. The other handlers pass through unchanged.
void PatientFrame::listen(TouchHandlers treatment) {
    treatment.began = [this, began = treatment.began](Vec2 point) {
        if (patient_.leavesOnTouchDown) pressArrow(point);
        began(point);
    };
    treatment.ended = [this, ended = treatment.ended](Vec2 point) {
        tapAnimal(point);
        if (!patient_.leavesOnTouchDown) pressArrow(point);
        ended(point);
    };
    listenToTouches(*scene_, treatment);
    returnToChooserOnBackKey(*scene_);
}

void PatientFrame::cheer(std::initializer_list<std::string_view> animations, float seconds) {
    laugh_.start(randomLaugh());
    // Ends the looping ailing animation, which would otherwise hold up those queued after it.
    animal_->clearTracks();
    for (const std::string_view animation : animations) animal_->addAnimation(0, animation);
    scene_->scheduleOnce(seconds, reactions_.returnToIdle);
}

void PatientFrame::settle() {
    laugh_.stop();
    isTreated_ = true;
    AnimalCharacter::queueIdle(animal_);
}

// Needs a patient with a nextPatient, as build makes no arrow otherwise.
void PatientFrame::bringOutArrow(float delaySeconds) {
    if (std::exchange(isArrowOut_, true)) return;
    arrow_->runAction(sequence(delay(delaySeconds), scaleTo(0.3f, 1), Arrow::pulsing()));
}

void PatientFrame::pressArrow(Vec2 point) {
    if (!arrow_ || !isAt(arrow_, point)) return;
    arrow_->putAway();
    silenceAndTap();
    // Counted up before the next scene is created, so that scene already sees the new number.
    ++AnimalNo;
    director().replaceScene(patient_.nextPatient());
}

// An answer runs on the animal itself, which keeps it busy to the end.
void PatientFrame::tapAnimal(Vec2 point) {
    if (!isTreated_ || !isIdle(animal_) || !isAt(animal_, point)) return;
    // The first tap gets the name, the second the call, and so on in turn.
    if (isNameNext_) {
        answerWithName();
    } else {
        answerWithCall();
    }
    isNameNext_ = !isNameNext_;
}

void PatientFrame::answerWithName() {
    const std::string voice = AnimalRoster::nameVoice(patient_.animal);
    if (patient_.nameSeconds > 0) {
        animal_->runAction(SoundAction::create(voice, patient_.nameSeconds));
    } else {
        audio::playEffect(voice);
    }
    AnimalCharacter::react(animal_, "Tap2");
    // Runs beside the voice, and the length of Tap2 decides when the animal returns to idle.
    animal_->runAction(sequence(delay(mHelper::GetDuration(animal_, "Tap2")), call(reactions_.returnToIdle)));
}

void PatientFrame::answerWithCall() {
    AnimalCharacter::react(animal_, "Tap");
    animal_->runAction(sequence(SoundAction::create(AnimalRoster::callSound(patient_.animal), patient_.callSeconds),
                                call(reactions_.returnToIdle)));
    if (reactions_.withCall) reactions_.withCall();
}
