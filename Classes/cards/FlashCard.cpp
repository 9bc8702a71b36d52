/*
 * Builds one letter card and plays it through by timers, with no touch needed until the child
 * turns to another card. init() places the animal at its final pose, adds the scenery, then lets
 * the card's entrance type choose an enter(). Both entrances lead to Play_Rand(), which plays the
 * call and the "Tap" reaction; when that ends, the animal idles and NextZoom() points onwards. The
 * three lines of text run on their own clocks beside this.
 */
#include "cards/FlashCard.h"

#include "frame/SoundAction.h"
#include "tracing/AnimalCharacter.h"
#include "tracing/Scenery.h"

using namespace engine;

namespace {

constexpr int kAnimalZ = 2;
constexpr int kWordsZ = 30;
constexpr int kSettingsZ = 150;
constexpr Vec2 kLeftArrow{850, 705};
constexpr Vec2 kRightArrow{960, 705};
constexpr float kSplashDelay = 0.9f;

// One of the card's three lines of text, and when it is spoken.
struct Line {
    Vec2 position;
    Size box;
    int fontSize;
    float spokenAt;  // seconds from the card's opening
    double voiceSeconds;
    int times = 1;
};

constexpr Line kLetterLine{
    .position = {840, 620}, .box = {280, 400}, .fontSize = 90, .spokenAt = 0.2f, .voiceSeconds = 0.55, .times = 2};
constexpr Line kIsForLine{
    .position = {840, 540}, .box = {280, 400}, .fontSize = 90, .spokenAt = 1.3f, .voiceSeconds = 0.65};
constexpr Line kNameLine{
    .position = {840, 460}, .box = {380, 400}, .fontSize = 80, .spokenAt = 1.8f, .voiceSeconds = 1};

// The line dips while it is spoken.
void addLine(Node& card, const Line& line, const std::string& text, const std::string& voice) {
    const TextStyle style{.font = "VOGUEBOLD.TTF", .size = line.fontSize, .color = {251, 0, 240}, .outline = 3};
    Label* label = card.addChild(Label::create(text, style, line.box), kWordsZ);
    label->setPosition(line.position);

    const auto whenSpoken = [&](const Ref<Action>& action) {
        // Delays count from the card's opening, and no line waits for another. The letter line is
        // spoken at 0.2 s and, after 0.55 s of voice and the 0.1 s gap, again at 0.85 s; the next
        // lines follow at 1.3 s and 1.8 s.
        label->runAction(sequence(delay(line.spokenAt), repeat(sequence(action, delay(0.1f)), line.times)));
    };
    whenSpoken(SoundAction::create(voice, line.voiceSeconds));
    whenSpoken(sequence(scaleTo(0.25f, 0.8f), scaleTo(0.25f, 1)));
}

void retime(Cloud& cloud, const CardCloud& timing) {
    cloud.start.y = timing.height;
    cloud.out.seconds = timing.out;
    cloud.back.seconds = timing.back;
}

}  // namespace

bool FlashCard::init() {
    if (!Layer::init()) return false;
    settingPanel_ = addChild(Setting_panel::create(), kSettingsZ);
    ++Ads_Count;
    addAnimal();
    addHabitat();
    // The overload is picked by the type held in the variant, so a new entrance type does not
    // compile until it has its own enter(). animal_ must already be placed, since both overloads
    // change that pose.
    std::visit([this](const auto& entrance) { enter(entrance); }, card_.entrance);
    addWords();
    arrows_ = AlphabetArrows::add(*this, kLeftArrow, kRightArrow);
    listenToTouches(*this, {.began = [this](Vec2 point) { arrows_.turnIfAt(point, createScene); }});
    returnToChooserOnBackKey(*this);
    return true;
}

void FlashCard::addAnimal() {
    animal_ = addChild(AnimalCharacter::create(animalNo_), kAnimalZ);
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
    // Only x changes, so the height set by place() stays and the walk is level.
    animal_->setX(WalkIn::kStartX);
    animal_->runAction(sequence(moveTo(walk.seconds, card_.animal.position), call([this] { Play_Rand(); })));
}

void FlashCard::enter(const PopUp& popUp) {
    Idel();
    if (popUp.grows) animal_->setScaleY(0);
    // Runs without growth too: the scale is then already the final one and nothing visibly
    // changes.
    animal_->runAction(scaleTo(PopUp::kGrowSeconds, card_.animal.scale.x, card_.animal.scale.y));
    scheduleOnce(popUp.reactionDelay, [this] { Play_Rand(); });
}

void FlashCard::addWords() {
    using namespace AnimalRoster;
    const std::string letters = format("%c %c", capitalLetter(animalNo_), smallLetter(animalNo_));
    addLine(*this, kLetterLine, letters, letterNameVoice(animalNo_));
    addLine(*this, kIsForLine, "is for", "isfor.mp3");
    addLine(*this, kNameLine, mixedName(animalNo_), nameVoice(animalNo_));
}

void FlashCard::Play_Rand() {
    animal_->runAction(SoundAction::create(AnimalRoster::callSound(animalNo_), 2.0));
    AnimalCharacter::react(animal_, "Tap", /*times=*/1, /*track=*/1);
    if (card_.splash) addSplash(*this, *card_.splash, kSplashDelay);
    // Waits for the length of "Tap", so the idle and the invitation do not cut the reaction short.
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
