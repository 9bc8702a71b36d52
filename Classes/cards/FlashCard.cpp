#include "cards/FlashCard.h"

#include "frame/SoundAction.h"
#include "tracing/AnimalCharacter.h"
#include "tracing/Scenery.h"

using namespace engine;

namespace {

Label* addLine(Node& card, const std::string& text, int size, float boxWidth, float y) {
    const TextStyle style{.font = "VOGUEBOLD.TTF", .size = size, .color = {251, 0, 240}, .outline = 3};
    Label* label = card.addChild(Label::create(text, style, Size{boxWidth, 400}), 30);
    label->setPosition({840, y});
    return label;
}

// The line dips while it is spoken.
void speak(Label& line, float startsAt, const std::string& voice, double seconds, int times = 1) {
    constexpr float kPause = 0.1f;
    line.runAction(
        sequence(delay(startsAt), repeat(sequence(SoundAction::create(voice, seconds), delay(kPause)), times)));
    line.runAction(
        sequence(delay(startsAt), repeat(sequence(scaleTo(0.25f, 0.8f), scaleTo(0.25f, 1), delay(kPause)), times)));
}

void retime(Cloud& cloud, const CardCloud& timing) {
    cloud.start.y = timing.height;
    cloud.out.seconds = timing.out;
    cloud.back.seconds = timing.back;
}

}  // namespace

bool FlashCard::init() {
    if (!Layer::init()) return false;
    settingPanel_ = addChild(Setting_panel::create(), 150);
    ++Ads_Count;
    addAnimal();
    addHabitat();
    std::visit([this](const auto& entrance) { enter(entrance); }, card_.entrance);
    addWords();
    arrows_ = AlphabetArrows::add(*this, {850, 705}, {960, 705});
    listenToTouches(*this, {.began = [this](Vec2 point) { arrows_.turnIfAt(point, createScene); }});
    returnToChooserOnBackKey(*this);
    return true;
}

void FlashCard::addAnimal() {
    animal_ = addChild(AnimalCharacter::create(animalNo_), 2);
    mHelper::printAllAnimation(animal_);
    AnimalCharacter::hideAccessories(animal_, animalNo_, /*keepRedEye=*/true);
    place(*animal_, card_.animal);
}

void FlashCard::addHabitat() {
    Clouds clouds;
    retime(clouds.low, card_.clouds[0]);
    retime(clouds.high, card_.clouds[1]);
    addScenery(*this, habitat(animalNo_), clouds);
    addHabitatPicture(*this, habitat(animalNo_).cover);
}

void FlashCard::enter(const WalkIn& walk) {
    AnimalCharacter::react(animal_, "Walk", walk.walks);
    animal_->setX(WalkIn::kStartX);
    animal_->runAction(sequence(moveTo(walk.seconds, card_.animal.position), call([this] { Play_Rand(); })));
}

void FlashCard::enter(const PopUp& popUp) {
    Idel();
    if (popUp.grows) animal_->setScaleY(0);
    animal_->runAction(scaleTo(PopUp::kGrowSeconds, card_.animal.scale.x, card_.animal.scale.y));
    scheduleOnce(popUp.reactionDelay, [this] { Play_Rand(); });
}

void FlashCard::addWords() {
    using namespace AnimalRoster;
    const std::string letters = format("%c %c", capitalLetter(animalNo_), smallLetter(animalNo_));
    speak(*addLine(*this, letters, 90, 280, 620), 0.2f, letterNameVoice(animalNo_), 0.55, 2);
    speak(*addLine(*this, "is for", 90, 280, 540), 1.3f, "isfor.mp3", 0.65);
    speak(*addLine(*this, mixedName(animalNo_), 80, 380, 460), 1.8f, nameVoice(animalNo_), 1.0);
}

void FlashCard::Play_Rand() {
    animal_->runAction(SoundAction::create(AnimalRoster::callSound(animalNo_), 2.0));
    AnimalCharacter::react(animal_, "Tap", /*times=*/1, /*track=*/1);
    if (card_.splash) addSplash(*this, *card_.splash, 0.9f);
    scheduleOnce(mHelper::GetDuration(animal_, "Tap"), [this] {
        Idel();
        NextZoom();
    });
}

void FlashCard::Idel() {
    AnimalCharacter::queueIdle(animal_);
}

void FlashCard::NextZoom() {
    inviteOnwards(animalNo_, *arrows_.next, *settingPanel_);
}
