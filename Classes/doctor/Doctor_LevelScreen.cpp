/*
 * Shows nine patients on a strip wider than the screen and opens the treatment of the one tapped.
 * A finger's landing, moves and lifting go to beginDrag, drag and tap, and tap decides from the
 * distance between start and end whether it was a drag. A choice is stored in chosenScene_ and
 * carried out later by GotoPlay, after the patient's delay or the back button's bounce. Patients
 * are matched to their table rows by index alone.
 */
#include "doctor/Doctor_LevelScreen.h"

#include "doctor/DoctorKit.h"
#include "doctor/Doctor_Ant.h"
#include "doctor/Doctor_Bear.h"
#include "doctor/Doctor_Duck.h"
#include "doctor/Doctor_Elephant.h"
#include "doctor/Doctor_Jaguar.h"
#include "doctor/Doctor_Kangaroo.h"
#include "doctor/Doctor_Lion.h"
#include "doctor/Doctor_Monkey.h"
#include "doctor/Douctor_Quail.h"
#include "frame/LevelScreen.h"
#include "frame/OneFingerGesture.h"

using namespace engine;

namespace {

// One row of the ward. The position is in the strip's coordinates, and treatment is a plain
// function pointer, so the table can be constexpr and no scene is made until GotoPlay calls it.
struct WardPatient {
    Animal animal;
    std::string_view skeleton;  // empty for the ant, which is a picture and is tapped on its box
    Vec2 position;
    Size tapArea;
    float openingDelay;
    Ref<Scene> (*treatment)();
};

// From back to front.
constexpr WardPatient kPatients[] = {
    {kBear, "Level_Bear", {260, 410}, {240, 250}, 1.18f, Doctor_Bear::createScene},
    {kKangaroo, "Level_Kangaroo", {755, 405}, {200, 250}, 4, Doctor_Kangaroo::createScene},
    {kLion, "Level_lion", {500, 145}, {600, 150}, 2, Doctor_Lion::createScene},
    {kAnt, "", {1433.98f, 239.82f}, {}, 1, Doctor_Ant::createScene},
    {kElephant, "Level_Elephant", {1398.98f, 430}, {300, 250}, 2, Doctor_Elephant::createScene},
    {kDuck, "Level_Duck", {2044.14f, 180.19f}, {300, 250}, 2, Doctor_Duck::createScene},
    {kJaguar, "Level_Jaguar", {2564.67f, 365}, {300, 250}, 2, Doctor_Jaguar::createScene},
    {kQuail, "Level_Quail", {2865.21f, 165}, {300, 250}, 3, Douctor_Quail::createScene},
    {kMonkey, "Level_Monkey", {3260, 280}, {280, 280}, 3, Doctor_Monkey::createScene},
};

constexpr Clouds kClouds{.low = {"Food_View_Cloud1.png", {3630, 690}, {-300, 50}, {3630, 50}},
                         .high = {"Food_View_Cloud2.png", {-300, 720}, {3630, 50}, {-300, 50}}};

constexpr Vec2 kDuckWaterPlace{2044.14f, 218.19f};
constexpr float kFarEnd = -2530;  // the strip's x when the last patient is in view
constexpr float kSlideInFrom = -2500;
constexpr float kTapReach = 30;     // a finger that ends this far from its start has dragged
constexpr float kTapAreaLift = 50;  // above a skeleton's position

// Both branches give a box in the strip's coordinates, since the node is a child of the strip; tap
// converts the finger's point to match.
Rect tapAreaOf(const WardPatient& patient, const Node& node) {
    if (patient.skeleton.empty()) return node.boundingBox();
    return {patient.position.x, patient.position.y + kTapAreaLift, patient.tapArea.width, patient.tapArea.height};
}

Ref<Node> figureOf(const WardPatient& patient) {
    if (patient.skeleton.empty()) {
        const Ref<Sprite> ant = Sprite::create("Doctor_Level_antobject.png");
        ant->setScale(-0.7f, 0.7f);
        return ant;
    }
    const Ref<SkeletonNode> animal = SkeletonNode::create(patient.skeleton);
    AnimalCharacter::queueIdle(animal.get(), 150);
    return animal;
}

// Four pictures edge to edge, the first of which fills the screen.
std::array<Sprite*, 4> addPanels(Node& strip, const char* stem) {
    std::array<Sprite*, 4> panels{};
    float left = 0;
    for (int i = 0; i < std::ssize(panels); ++i) {
        panels[i] = addBackdrop(strip, format("%s_%d.png", stem, i + 1));
        const float width = panels[i]->contentSize().width;
        // Pictures are placed by their middle, and left holds the right edge of the one before. If
        // the first has x 512 and width 1024, left becomes 1024 and a second of equal width goes
        // to 1536.
        if (i > 0) panels[i]->setX(left + width / 2);
        left = panels[i]->x() + width / 2;
    }
    return panels;
}

}  // namespace

bool Doctor_LevelScreen::init() {
    if (!Layer::init()) return false;
    audio::playEffect("Chooss_Animal.mp3");
    backdrop_ = addBackdrop(*this, "Doctor_Level_bg_1.png");
    strip_ = addChild(createLayer());
    slideInOnFirstVisit();
    backButton_ = Arrow::addBack(*this);
    addLandscape();
    addPatients();
    listenToFingers();
    returnToChooserOnBackKey(*this);
    return true;
}

void Doctor_LevelScreen::slideInOnFirstVisit() {
    // The flag is kept per Category, so each category has its own first visit. It is stored before
    // the slide starts, so leaving halfway still counts as a visit.
    const std::string key = format(kCategoryVisitedKey, Category);
    if (store::getBool(key, false)) return;
    store::setBool(key, true);
    store::flush();
    strip_->setX(kSlideInFrom);
    strip_->runAction(moveTo(0.6f, {0, 0}));
}

void Doctor_LevelScreen::addLandscape() {
    const auto sky = addPanels(*strip_, "Doctor_Level_bg_Sky");
    sky[1]->setScaleX(-1);
    addClouds(*strip_, kClouds);
    addPanels(*strip_, "Doctor_Level_bg");
}

void Doctor_LevelScreen::addPatients() {
    for (const WardPatient& patient : kPatients) {
        // Pushed in table order, because tap and choosePatient use one index for patients_ and
        // kPatients.
        patients_.push_back(strip_->addChild(figureOf(patient)));
        patients_.back()->setPosition(patient.position);
        // The water is added right after the duck so that it is drawn over it. It stays out of
        // patients_, where it would shift every later index.
        if (patient.animal == kDuck) addSprite(*strip_, "Doctor_level_water.png", kDuckWaterPlace);
    }
}

// The latest finger to come down drags, from where it lands, so that the strip never jumps by the gap between two
// fingers, and its tap counts whatever other fingers rest. When it lifts, the finger that came down before it, if
// still down, drags on from where it is now.
void Doctor_LevelScreen::listenToFingers() {
    listenToOneFinger(*this, FingerRule::LatestTakesOver,
                      {.began =
                           [this](Vec2 point) {
                               beginDrag(point);
                               return true;
                           },
                       .moved = [this](Vec2 point, Vec2 /*previous*/) { drag(point); },
                       .ended = [this](Vec2 point) { tap(point); }});
}

void Doctor_LevelScreen::beginDrag(Vec2 point) {
    // A finger that lands during the opening slide starts no drag, so it can't fight the running
    // action over the strip's x.
    if (!isAt(backdrop_, point) || !isIdle(strip_)) return;
    log::debug("began");
    dragStart_ = dragPrevious_ = point;
    hasDragBegun_ = true;
}

void Doctor_LevelScreen::drag(Vec2 point) {
    if (!hasDragBegun_) return;
    // Takes the step since the last point and stores the new one in the same expression.
    const float step = point.x - std::exchange(dragPrevious_, point).x;
    log::debug("movey %f", step);
    // Keeps the strip between its two ends: at -2500, a step of -50 stops at -2530.
    strip_->setX(std::clamp(strip_->x() + step, kFarEnd, 0.0f));
    log::debug("%f", strip_->x());
}

void Doctor_LevelScreen::tap(Vec2 point) {
    // Only the two end points count, so a finger that wanders off and returns to within 30 of its
    // start still taps.
    if (distance(dragStart_, point) >= kTapReach) return;
    if (isAt(backButton_, point)) {
        chosenScene_ = LevelScreen::createScene;
        backButton_->runAction(sequence(bounce(), call([this] { GotoPlay(); })));
        audio::playEffect("click.mp3");
        return;
    }
    // choosePatient sets isPatientPending_, which ends this loop. Where areas overlap the earlier
    // row wins, and further taps on patients are ignored until GotoPlay has run.
    for (std::size_t i = 0; i < patients_.size() && !isPatientPending_; ++i) {
        if (tapAreaOf(kPatients[i], *patients_[i]).contains(strip_->toNodeSpace(point))) choosePatient(i);
    }
}

void Doctor_LevelScreen::choosePatient(std::size_t index) {
    laugh_.start(randomLaugh());
    chosenScene_ = kPatients[index].treatment;
    isPatientPending_ = true;
    // The ant is a plain sprite, so the cast gives null and it only laughs.
    if (auto* animal = dynamic_cast<SkeletonNode*>(patients_[index])) {
        AnimalCharacter::react(animal, "Tap", /*times=*/1, /*track=*/0, /*idleCount=*/5);
    }
    scheduleOnce(kPatients[index].openingDelay, [this] { GotoPlay(); });
}

void Doctor_LevelScreen::GotoPlay() {
    laugh_.stop();
    if (chosenScene_) director().replaceScene(chosenScene_());
    isPatientPending_ = false;
}
