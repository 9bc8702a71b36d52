/*
 * Sets the salon scene up and turns touches into tool work. A touch first goes to the arrow, the
 * colour panel or the tool rack; if it is claimed, its moves run applyTools, which calls the
 * method of each tool whose bit is set in isToolOn_. The end of the touch stops the flutter and
 * the sound and parks the particles. Choosing the spray takes two steps: the rack opens the panel,
 * and the spray's bit is set only when a swatch is picked.
 */
#include "salon/HairSalon.h"

#include "frame/Clouds.h"
#include "frame/Setting_panel.h"
#include "frame/SoundAction.h"
#include "salon/SalonAnimals.h"

using namespace engine;

namespace {

constexpr int kToolDotZ = -1000;
constexpr int kBackHairZ = 0;
constexpr int kPortraitZ = 2;
constexpr int kFrontHairZ = 10;
// Above the front strands, which BlowerMethod lifts to 1800 at most.
constexpr int kToolParticleZ = 6010;
constexpr int kColorPanelZ = 100000;
constexpr int kSettingsZ = 500000;

// AnimalNo counts from 1, so the size of the table is also the last valid number.
constexpr int kLastAnimal = kSalonAnimals.size();
constexpr double kGreetingSeconds = 5.5;
constexpr float kShortestMove = 10;  // shorter ones add up
// Far off the screen. The emitters are moved here between uses instead of being stopped.
constexpr Vec2 kParticleParking{4545, 564564};

}  // namespace

bool HairSalon::init() {
    if (!Layer::init()) return false;
    log::debug("AnimalNo %d", AnimalNo);

    addChild(Setting_panel::create(), kSettingsZ);
    Sprite* background = addSnowscape();
    colorPanel_ = addChild(make<ColorPanel>(), kColorPanelZ);
    addToolEffects();
    // Any other number leaves the salon without an animal and strands_ empty.
    if (AnimalNo >= 1 && AnimalNo <= kLastAnimal) addAnimal(kSalonAnimals[AnimalNo - 1]);

    // Comes before the greeting, which it could otherwise cut off.
    audio::stopAllEffects();
    background->runAction(SoundAction::create(format("Salon_%d.mp3", randomBelow(3) + 1), kGreetingSeconds));

    toolRack_.addTo(*this);
    toolRack_.markChosen(kHairOil);
    isToolOn_.set(kHairOil);

    nextArrow_ = Arrow::addNext(*this);
    if (AnimalNo == kLastAnimal) nextArrow_->putAway();

    listenToFingers();
    returnToChooserOnBackKey(*this);
    return true;
}

Sprite* HairSalon::addSnowscape() {
    Sprite* background = addBackdrop(*this, "hairsalon_bg.png");
    addParticles(*this, "Glitter2.plist", winCenter() + Vec2{0, 850});
    addClouds(*this, Clouds::crossingIn(16));
    for (const char* snow : {"SnowFall.plist", "New_Snowfllak.plist"}) {
        addParticles(*this, snow, {winCenter().x, winSize().height + 10});
    }
    // init() runs the greeting on it, so it is handed back.
    return background;
}

void HairSalon::addToolEffects() {
    toolDot_ = addSprite(*this, "Tavrelo_Black_Dot.png", {650, 100}, kToolDotZ);
    dryerParticle_ = addParticles(*this, "drier.plist", kParticleParking, kToolParticleZ);
    magicParticle_ = addParticles(*this, "magic.plist", kParticleParking, kToolParticleZ);
}

void HairSalon::addAnimal(const SalonAnimal& animal) {
    addSprite(*this, animal.portrait, animal.position, kPortraitZ);
    std::vector<std::string_view> hair = Strand::pictures();
    hair.emplace_back(kSprayDot);
    Texture::loadTogether(hair);  // so that a head of mixed hair, sprayed, is drawn in one go
    for (const StrandStyle& style : animal.hairdo.front) {
        strands_.push_back(addChild(make<Strand>(style, Strand::Side::Front), kFrontHairZ));
    }
    for (const StrandStyle& style : animal.hairdo.back) {
        strands_.push_back(addChild(make<Strand>(style, Strand::Side::Back), kBackHairZ));
    }
    // Only the drawing order from this call lasts: wear() sets the rotations anew right after it.
    // The rotations are remembered last, because combTo() measures from them.
    BlowerMethod(kLayeringPoint);
    SetDefaultHait(animal.hairdo);
    SetPreviousRotation();
}

void HairSalon::SetDefaultHait(const Hairdo& hairdo) {
    for (Strand* strand : strands_) strand->wear(hairdo);
}

void HairSalon::SetPreviousRotation() {
    for (Strand* strand : strands_) strand->rememberRotation();
}

void HairSalon::listenToFingers() {
    setTouchListener({.began = [this](Touch& touch) { return onTouchBegan(touch.location); },
                      .moved = [this](Touch& touch) { onTouchMoved(toNodeSpace(touch.location)); },
                      .ended = [this](Touch&) { onTouchEnded(); },
                      .cancelled = [this](Touch&) { onTouchEnded(); }});
}

// A touch on the arrow or a swatch is not claimed, so that its end does not silence the click.
bool HairSalon::onTouchBegan(Vec2 worldPoint) {
    const Vec2 point = toNodeSpace(worldPoint);
    touchBeganPoint_ = lastMovePoint_ = point;

    if (isAt(nextArrow_, point) && !colorPanel_->isVisible()) {
        gotoNextAnimal();
        return false;
    }
    if (colorPanel_->isSettledOpen()) {
        const ColorPanel::Swatch* swatch = colorPanel_->swatchAt(worldPoint);
        // The bit is off from the choice of the spray until the first pick, so a second tap during
        // the swatch's bounce does not pick again.
        if (swatch && !isToolOn_[kColorSpray]) {
            pickColor(*swatch);
            return false;
        }
    } else if (const std::optional<SalonTool> tool = toolRack_.toolAt(point)) {
        // Reached whenever the panel is not settled open, so also while it grows or shrinks.
        scrollTouchHandler(*tool);
        return true;
    }
    if (isToolOn_[kDryer]) startFlutter();
    return true;
}

void HairSalon::gotoNextAnimal() {
    nextArrow_->putAway();
    audio::stopAllEffects();
    // Raised before createScene(), since init() of the new scene reads it. The arrow is put away
    // at the last animal, which keeps the number in range.
    ++AnimalNo;
    director().replaceScene(createScene());
    audio::playEffect("click.mp3");  // only now, because the new scene's set-up silences all effects
}

void HairSalon::pickColor(const ColorPanel::Swatch& swatch) {
    audio::playEffect("click.mp3");
    isToolOn_.set(kColorSpray);
    chosenColor_ = swatch.color;
    swatch.sprite->runAction(sequence(bounce(), call([this] { Color_ClosePanel(); })));
}

void HairSalon::Color_ClosePanel() {
    isToolOn_.set(kColorSpray);
    colorPanel_->close();
}

void HairSalon::scrollTouchHandler(SalonTool tool) {
    // stopAllEffects() alone would leave the old id in toolSound_, and its start() would then do
    // nothing.
    toolSound_.stop();
    audio::stopAllEffects();
    parkParticles();
    isToolOn_.reset();
    audio::playEffect("Tavrelo_tap button.mp3");
    if (tool == kColorSpray) {
        colorPanel_->open();
    } else {
        isToolOn_.set(tool);
    }
    toolRack_.markChosen(tool);
}

void HairSalon::startFlutter() {
    for (Strand* strand : strands_) {
        if (!strand->isStub()) strand->flutter();
    }
}

void HairSalon::onTouchMoved(Vec2 point) {
    if (colorPanel_->isVisible() || distance(lastMovePoint_, point) < kShortestMove) return;
    // Left as it was after a short move: steps of 4, 4 and 4 in one line are skipped twice and
    // then count as 12.
    lastMovePoint_ = point;
    applyTools(point);
}

void HairSalon::applyTools(Vec2 point) {
    struct Work {
        SalonTool tool;
        void (HairSalon::*apply)(Vec2);
        const char* sound;
    };
    static constexpr const char* kCurlingSound = "Tavrelo_hair design machine sound.mp3";
    // Two tools are on when one was chosen while the colour panel opened. They work in this order.
    static constexpr Work kWork[] = {
        {kComb, &HairSalon::CombMethod, "Tavrelo_comb.mp3"},
        {kDryer, &HairSalon::blowDry, "Tavrelo_blower.mp3"},
        {kScissor, &HairSalon::SccisorMethod, "Tavrelo_scissor cut.mp3"},
        {kTrimmer, &HairSalon::TrimmerMethod, "Tavrelo_hair trimmer.mp3"},
        {kHairOil, &HairSalon::HairOilMethod, "Tavrelo_hair restoration.mp3"},
        {kStraightener, &HairSalon::StraightMethod, "Tavrelo_hair straightener.mp3"},
        {kCurler, &HairSalon::CurlMethod, kCurlingSound},
        {kSoftCurler, &HairSalon::SoftCurlMethod, kCurlingSound},
        {kColorSpray, &HairSalon::ColorMethod, "Tavrelo_spray.mp3"},
        {kRazor, &HairSalon::RazorMethod, "Tavrelo_razer.mp3"},
    };
    for (const Work& work : kWork) {
        if (!isToolOn_[work.tool]) continue;
        (this->*work.apply)(point);
        // There is one loop for all tools, so with two at work only the first one's sound is
        // heard.
        toolSound_.start(work.sound);
    }
}

void HairSalon::onTouchEnded() {
    // Ends the flutter, which repeats until it is stopped.
    for (Strand* strand : strands_) strand->stopAllActions();
    parkParticles();
    toolSound_.stop();
    audio::stopAllEffects();
}

void HairSalon::parkParticles() {
    dryerParticle_->setPosition(kParticleParking);
    magicParticle_->setPosition(kParticleParking);
}
