/*
 * Runs the ear treatment from the first complaint to the fly-out. The touch handlers pass through
 * a single flag, isHoldingTools_: takeTools sets it, moveTools needs it, and letGo clears it and
 * gives a drop to a germ near the marker. The marker sits at the finger itself and is what germs
 * are tested against, while the carrier is kept within bounds and the magnifier and dropper are
 * placed from it. When germs_ runs empty, finish closes the ear, Happay cheers, and Char_Expr
 * settles the animal so that it answers taps.
 */
#include "doctor/Doctor_Monkey.h"

#include "doctor/DoctorKit.h"

using namespace engine;

namespace {

constexpr Patient kPatient{.animal = kMonkey, .placement = {{512, -25}, {1.15f, 1.15f}}};

constexpr float kComplaintSeconds = 2.5f;
constexpr int kGermCount = 4;
// One more place than there are germs, so after the shuffle the fifth place stays empty and the
// pattern differs between visits.
constexpr std::array<Vec2, kGermCount + 1> kGermPlaces{
    {{450.1f, 497.75f}, {796.53f, 476.83f}, {393.2f, 243.23f}, {683.72f, 241.2f}, {562, 504}}};

// From the carrier, which follows the finger.
constexpr Vec2 kMagnifierOffset{30, 39};
constexpr Vec2 kRestingDropperOffset{13, 120};
constexpr Vec2 kCarriedDropperOffset{13, 145};

constexpr float kLeftmostCarrierX = 50;
constexpr float kGermReach = 110;
constexpr float kDropSeconds = 1.4f;
// The four germs use up 4 x 15 = 60 percent of the bar.
constexpr float kMedicinePerDrop = 15;  // percent

}  // namespace

bool Doctor_Monkey::init() {
    if (!Layer::init()) return false;
    frame_.build(*this, kPatient, {[this] { Char_Expr(); }});
    addBackdrop(*this, "Monkey_Grass.png", 2);
    addEar();
    addTools();
    runAction(SoundAction::create("monkey_Pain.mp3", kComplaintSeconds));
    // The same constant times the complaint and the opening, so the ear opens as the complaint
    // ends.
    ear_->openAfter(kComplaintSeconds, SoundAction::create("Clinic_Monkey.mp3", 3.08));
    // A cancelled touch only lets go of the tools; a lifted finger also gives a drop.
    frame_.listen({.began = [this](Vec2 point) { takeTools(point); },
                   .moved = [this](Vec2 point) { moveTools(point); },
                   .ended = [this](Vec2) { letGo(); },
                   .cancelled = [this](Vec2) { isHoldingTools_ = false; }});
    return true;
}

void Doctor_Monkey::addEar() {
    ear_ = CloseUp::addTo(*this, 5);
    addBackdrop(*ear_, "Monkey_Ear.png");
    addBackdrop(*ear_, "iphone5_Monkey_Ear_top.png");
    std::array places = kGermPlaces;
    shuffle(places);
    for (int i = 0; i < kGermCount; ++i) germs_.push_back(addGerm(*ear_, i + 1, places[i]));
    addBackdrop(*ear_, "Monkey_Ear_top.png");
}

void Doctor_Monkey::addTools() {
    carrier_ = addSprite(*ear_, "Monkey_Top.png", winCenter(), 5);
    magnifier_ = addSprite(*ear_, "Find_Glass.png", winCenter() + kMagnifierOffset, 10);
    dropper_ = addSprite(*ear_, "Monkey_Droper_1.png", winCenter() + kRestingDropperOffset, 10);
    medicine_ = dropper_->addChild(ProgressBar::create("Monkey_Drugs.png"), -1);
    medicine_->setPosition(dropper_->contentSize().center() + Vec2{0, -60});
    marker_ = addMarker(*this);
}

// Before the ear opens, and once it closes, the tools are not seen, so they cannot be taken.
void Doctor_Monkey::takeTools(Vec2 point) {
    if (ear_->isOpen() && isAt(magnifier_, point) && isIdle(magnifier_)) isHoldingTools_ = true;
}

void Doctor_Monkey::moveTools(Vec2 point) {
    if (!isHoldingTools_) return;
    // Beyond the edges x keeps its last value while y still follows the finger: at x 30 the
    // carrier stays where it was, at 50 or more.
    if (point.x >= kLeftmostCarrierX && point.x <= winSize().width) carrier_->setX(point.x);
    carrier_->setY(withinReach(point).y);
    marker_->setPosition(point);
    magnifier_->setPosition(carrier_->position() + kMagnifierOffset);
    dropper_->setPosition(carrier_->position() + kCarriedDropperOffset);
}

void Doctor_Monkey::letGo() {
    // The flag is cleared before anything else, and a lift that held no tools ends here.
    if (!std::exchange(isHoldingTools_, false)) return;
    SkeletonNode* germ = takeTouchedGerm(germs_, *marker_, kGermReach);
    if (!germ) return;
    giveDrop(*germ);
    // Nothing in this class erases from germs_, so reaching the end relies on takeTouchedGerm
    // removing the germ it returns.
    if (germs_.empty()) finish();
}

void Doctor_Monkey::giveDrop(SkeletonNode& germ) {
    addDrop(*ear_, marker_->position() + Vec2{20, 0}, 4)->runAction(swellAndFall());
    germ.runAction(sequence(delay(0.8f), fadeOut(0.4f), hide()));
    squeezeDropper(*this, *dropper_, "Monkey_Droper");
    medicine_->runAction(progressTo(0.3f, medicine_->percentage() - kMedicinePerDrop));
    magnifier_->runAction(delay(kDropSeconds));  // keeps fingers off the tools until the drop has fallen
}

void Doctor_Monkey::finish() {
    mHelper::hideSlot(frame_.animal(), "Ear_Left_2");
    // The wait equals the fall of a drop, so the last one lands before the ear closes.
    ear_->closeAfter(kDropSeconds, [this] { Happay(); });
}

void Doctor_Monkey::Happay() {
    frame_.flyOut()->OpenSettingPanel();
    frame_.cheer({"Tap2", "Tap"}, 3.17f);
}

void Doctor_Monkey::Char_Expr() {
    frame_.settle();
}
